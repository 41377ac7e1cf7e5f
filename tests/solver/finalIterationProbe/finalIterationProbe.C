/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Test model, loaded by a case's controlDict: each correct prints the
    phase system's finalOuterIteration flag, as a well solver reads it.

\*---------------------------------------------------------------------------*/

#include "fvModel.H"
#include "phaseSystem.H"
#include "addToRunTimeSelectionTable.H"

namespace Foam
{
namespace fv
{

class finalIterationProbe
:
    public fvModel
{
public:

    TypeName("finalIterationProbe");

    finalIterationProbe
    (
        const word& name,
        const word& modelType,
        const dictionary& dict,
        const fvMesh& mesh
    )
    :
        fvModel(name, modelType, dict, mesh)
    {}

    virtual wordList addSupFields() const
    {
        return wordList();
    }

    virtual void correct()
    {
        const phaseSystem& fluid =
            mesh().lookupObject<phaseSystem>(phaseSystem::propertiesName);

        Info<< "finalOuterIteration " << fluid.finalOuterIteration() << endl;
    }
};

defineTypeNameAndDebug(finalIterationProbe, 0);
addToRunTimeSelectionTable(fvModel, finalIterationProbe, dictionary);

} // End namespace fv
} // End namespace Foam
