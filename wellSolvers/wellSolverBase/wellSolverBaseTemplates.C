/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "wellSolverBase.H"

// * * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * //

template<class Limit>
bool Foam::fv::wellSolverBase::setConnectionPressures(const Limit& limit)
{
    const volScalarField& p = mesh().lookupObject<volScalarField>("p_rgh");
    const volScalarField& rho = mesh().lookupObject<volScalarField>("rho");
    const labelList& cells = well_->connectionCells();

    // The region's pressure and the height term of the connections, at the
    // well cells, averaged as the weights say
    const volScalarField pWell(region_.p_rgh() + region_.rho()*region_.gh());
    const tmp<scalarField> tpw(connectionMean(pWell));
    const tmp<scalarField> tgh(connectionMean(region_.gh()));

    scalarField& pReservoir = sources_.pw();
    scalarField& dpLimited = sources_.dp();
    scalarField& pWellEffective = sources_.pwRef();

    // The two meshes meet on the pressure each has at the well cells: the
    // reservoir's there is its p_rgh plus its mixture's rho gh of their
    // height
    bool limited = true;
    forAll(cells, i)
    {
        const label c = cells[i];
        const scalar drive = p[c] + rho[c]*tgh()[i] - tpw()[i];
        pReservoir[i] = p[c];
        dpLimited[i] = limit(drive);
        pWellEffective[i] = pReservoir[i] - dpLimited[i];
        limited = limited && dpLimited[i] != drive;
    }
    sources_.referToDensity(scalarField(rho, cells));

    return
        returnReduce(limited, andOp<bool>())
     && returnReduce(cells.size(), sumOp<label>()) > 0;
}


// ************************************************************************* //
