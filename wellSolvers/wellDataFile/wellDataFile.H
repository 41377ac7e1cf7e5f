/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::wellDataFile

Description
    The data file of a well: one row of values per time step, written by
    the master processor.

    Place: postProcessing/<well name>/Mdots.dat below the case (below its
    region directory for a mesh other than the default one), whichever
    directory the program runs in; when that file exists, Mdots_<start
    time>.dat, then Mdots_<start time>_1.dat, _2, ... : no run overwrites a
    file. The file is made when the first row is held, so that a run that
    stops at its start (bad input) leaves none, and one that cannot be
    written stops there with an error naming the file.

    Layout: three lines "#", the line "#  time" with the column names (each
    after three tabs), a line of zeros, then the rows: the time (in the
    run's user time unit) and each value, each followed by two tabs.

    Rows. The row of a time step is held, not written, when the step gives
    it: the step may still be repeated with a shorter time step, and the
    repeated step's row replaces it. It is written when a row of a later
    time is held, at each write time of the run (registered in the mesh,
    it is written with the fields, so that a run that stops after a write
    has the row of that time, and a run continued from it starts its own
    file with the next step) and when the data file is destroyed.

SourceFiles
    wellDataFile.C

\*---------------------------------------------------------------------------*/

#ifndef wellDataFile_H
#define wellDataFile_H

#include "regIOobject.H"
#include "fvMesh.H"
#include "OFstream.H"
#include "DynamicList.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                        Class wellDataFile Declaration
\*---------------------------------------------------------------------------*/

class wellDataFile
:
    public regIOobject
{
    // Private Data

        //- The mesh whose run the rows follow
        const fvMesh& mesh_;

        //- Name of the well, for the directory and messages
        const word wellName_;

        //- Column names
        const wordList columns_;

        //- Name of the run's start time, for the name of a successor file
        const word startTimeName_;

        //- The file, on the master processor, once a row is held
        autoPtr<OFstream> os_;

        //- The held row and its time; empty when none is held
        DynamicList<scalar> row_;
        scalar rowTime_;


    // Private Member Functions

        //- Make the file and write its header
        void open();

        //- Write the held row, if any, and hold none
        void writeRow();


public:

    //- Runtime type information
    TypeName("wellDataFile");


    // Constructors

        //- Construct for the well of the name on the mesh, with the column
        //  names; makes no file
        wellDataFile
        (
            const word& wellName,
            const fvMesh& mesh,
            const wordList& columns
        );

        //- No copy construct
        wellDataFile(const wellDataFile&) = delete;

        //- No copy assignment
        void operator=(const wellDataFile&) = delete;


    //- Destructor: writes the held row
    virtual ~wellDataFile();


    // Member Functions

        //- Hold the row of the current time, one value per column: a held
        //  row of an earlier time is written first; one of this or a later
        //  time (a step repeated from its start) is dropped. Every
        //  processor may call it; the master's row counts.
        void hold(const UList<scalar>& values);

        //- Nothing of it goes into a time directory
        virtual bool writeData(Ostream&) const
        {
            return true;
        }

        //- At a write time: write the held row
        virtual bool writeObject
        (
            IOstream::streamFormat,
            IOstream::versionNumber,
            IOstream::compressionType,
            const bool valid
        ) const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
