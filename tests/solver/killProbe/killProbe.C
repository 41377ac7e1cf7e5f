/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Test model, loaded by a case's controlDict: its first correct at a time
    after "after" kills the process with SIGKILL, as a run killed from
    outside (no destructor runs, no stream is flushed).

\*---------------------------------------------------------------------------*/

#include "fvModel.H"
#include "fvMesh.H"
#include "addToRunTimeSelectionTable.H"

#include <csignal>

namespace Foam
{
namespace fv
{

class killProbe
:
    public fvModel
{
    const scalar after_;

public:

    TypeName("killProbe");

    killProbe
    (
        const word& name,
        const word& modelType,
        const dictionary& dict,
        const fvMesh& mesh
    )
    :
        fvModel(name, modelType, dict, mesh),
        after_(dict.get<scalar>("after"))
    {}

    virtual wordList addSupFields() const
    {
        return wordList();
    }

    virtual void correct()
    {
        if (mesh().time().value() > after_)
        {
            std::raise(SIGKILL);
        }
    }
};

defineTypeNameAndDebug(killProbe, 0);
addToRunTimeSelectionTable(fvModel, killProbe, dictionary);

} // End namespace fv
} // End namespace Foam
