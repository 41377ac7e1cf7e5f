/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "wellDataFile.H"
#include "OSspecific.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(wellDataFile, 0);
}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::wellDataFile::open()
{
    const Time& runTime = mesh_.time();

    // Below the case, whichever directory the program runs in
    fileName dir(runTime.globalPath()/"postProcessing");
    if (mesh_.name() != polyMesh::defaultRegion)
    {
        dir /= mesh_.name();
    }
    dir /= wellName_;
    dir.clean();

    // A new file for every run: none is overwritten
    fileName file(dir/"Mdots.dat");
    if (isFile(file))
    {
        const word stem("Mdots_" + word::validate(startTimeName_));

        file = dir/(stem + ".dat");
        for (label n = 1; isFile(file); ++n)
        {
            file = dir/(stem + '_' + Foam::name(n) + ".dat");
        }
    }

    if (mkDir(dir))
    {
        os_.reset(new OFstream(file));
    }

    if (!os_.valid() || !os_().good())
    {
        FatalErrorInFunction
            << "Cannot write the data file " << file.c_str() << " of the"
            << " well " << wellName_ << ": the directory " << dir.c_str()
            << " cannot be made or written to" << exit(FatalError);
    }

    OFstream& os = os_();

    os  << '#' << nl << '#' << nl << '#' << nl << "#  time";
    for (const word& column : columns_)
    {
        os  << "\t\t\t" << column.c_str();
    }
    os  << nl << '0';
    forAll(columns_, i)
    {
        os  << "\t\t\t0.0000";
    }
    os  << endl;
}


void Foam::wellDataFile::writeRow()
{
    if (row_.size() && os_.valid())
    {
        OFstream& os = os_();

        os  << mesh_.time().timeToUserTime(rowTime_) << "\t\t";
        for (const scalar v : row_)
        {
            os  << v << "\t\t";
        }
        os  << endl;
    }

    row_.clear();
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::wellDataFile::wellDataFile
(
    const word& wellName,
    const fvMesh& mesh,
    const wordList& columns
)
:
    regIOobject
    (
        IOobject
        (
            IOobject::groupName(typeName, wellName),
            mesh.time().timeName(),
            mesh,
            IOobject::NO_READ,
            IOobject::AUTO_WRITE
        )
    ),
    mesh_(mesh),
    wellName_(wellName),
    columns_(columns),
    startTimeName_(mesh.time().timeName()),
    os_(),
    row_(),
    rowTime_(-GREAT)
{}


// * * * * * * * * * * * * * * * * Destructor  * * * * * * * * * * * * * * * //

Foam::wellDataFile::~wellDataFile()
{
    // The run has ended: its last step stood
    writeRow();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::wellDataFile::hold(const UList<scalar>& values)
{
    if (!Pstream::master())
    {
        return;
    }

    if (!os_.valid())
    {
        open();
    }

    const scalar t = mesh_.time().value();

    // A row of an earlier time stood; one of this or a later time belongs
    // to a step that is being repeated
    if (t > rowTime_)
    {
        writeRow();
    }

    row_ = values;
    rowTime_ = t;
}


bool Foam::wellDataFile::writeObject
(
    IOstream::streamFormat,
    IOstream::versionNumber,
    IOstream::compressionType,
    const bool
) const
{
    // The step of this write time stands: its row goes out now, so that
    // the file holds it whatever happens to the run after the write
    const_cast<wellDataFile&>(*this).writeRow();

    return true;
}


// ************************************************************************* //
