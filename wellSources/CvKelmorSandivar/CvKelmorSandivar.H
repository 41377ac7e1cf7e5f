/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fv::CvKelmorSandivar

Description
    Valve whose pressure drops are quadratic polynomials of the annulus flow
    Qa = |sum phi| through the face zone and the column flow Qc = |phi| of
    the column face, the face through which the first slave cell is reached
    from the column cell beyond it:

        P(T) = T.xx Qa^2 + T.xy Qa Qc + T.xz Qc^2 + T.yy Qa + T.yz Qc

    with the symmetric-tensor coefficients "anularCoeffs" (annulus) and
    "columnCoeffs" (column), functions of time. The annulus pressure drop is
    applied over the valve length, corrected for the shape of the first
    master cell (Foam::fv::valveDevice), on the master cells:

        Sp = P(A) rho/L/(max(|U|, 1e-12) corrFactor) V,

    the column pressure drop over the column cell's length on the column
    cell, updated only while Qc > 1e-10:

        SpCop = P(C) rho/copLength/max(|U|, 1e-12) V.

    Around the valve the convection of the momentum equation is cancelled.

Usage
    \verbatim
    valve1
    {
        type            CvKelmorSandivar;
        anularCoeffs    constant (1e9 0 0 1e3 0 0);
        columnCoeffs    constant (0 0 1e9 0 1e3 0);
        rho             rho;
        phi             phi;
        U               U;
        UNames          (U);    // optional; default the field of "U"
    }
    \endverbatim

SourceFiles
    CvKelmorSandivar.C

\*---------------------------------------------------------------------------*/

#ifndef CvKelmorSandivar_H
#define CvKelmorSandivar_H

#include "valveDevice.H"
#include "Function1.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{

/*---------------------------------------------------------------------------*\
                       Class CvKelmorSandivar Declaration
\*---------------------------------------------------------------------------*/

class CvKelmorSandivar
:
    public valveDevice
{
    // Private Data

        //- Density field
        word rhoName_;

        //- Face-flux field
        word phiName_;

        //- Velocity field
        word UName_;

        //- Annulus polynomial coefficients
        autoPtr<Function1<symmTensor>> anularCoeffs_;

        //- Column polynomial coefficients
        autoPtr<Function1<symmTensor>> columnCoeffs_;

        //- Sink coefficient of the column cell
        scalar SpCop_;

        //- Length of the column cell
        scalar copLength_;

        //- Column cell
        label copCell_;

        //- Column face
        label copFace_;


    // Private Member Functions

        //- The column cell and face
        void getCOPLabels();

        //- Stop when the polynomial of the coefficients named keyword
        //  gives a negative pressure drop at the flows Qa and Qc
        void checkPressureDrop
        (
            const word& keyword,
            const scalar P,
            const scalar Qa,
            const scalar Qc
        ) const;

        //- Column sink and convection discount
        virtual void addDeviceTerms
        (
            const volScalarField* alpha,
            fvMatrix<vector>& eqn,
            const word& fieldName,
            const sourceForm form
        ) const;


public:

    //- Runtime type information
    TypeName("CvKelmorSandivar");


    //- The polynomial of a coefficient tensor
    static scalar P(const symmTensor& T, const scalar Qa, const scalar Qc)
    {
        return
            T.xx()*sqr(Qa) + T.xy()*Qa*Qc + T.xz()*sqr(Qc)
          + T.yy()*Qa + T.yz()*Qc;
    }


    // Constructors

        //- Construct from components
        CvKelmorSandivar
        (
            const word& name,
            const word& modelType,
            const dictionary& dict,
            const fvMesh& mesh
        );


    //- Destructor
    virtual ~CvKelmorSandivar() = default;


    // Member Functions

        //- Column cell
        label copCell() const
        {
            return copCell_;
        }

        //- Column face
        label copFace() const
        {
            return copFace_;
        }

        //- Sink coefficient of the column cell
        scalar SpCop() const
        {
            return SpCop_;
        }

        //- Recompute the sink coefficients
        virtual void correct();

        //- Read the coefficients
        virtual void readCoeffs();
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace fv
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
