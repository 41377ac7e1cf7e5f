/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fv::connectionSources

Description
    The sources that a well model adds to the reservoir in the connection
    cells of its well description, shared by the bottom-hole-pressure
    producer and the well solvers.

    Per moving phase of the reservoir a rate field (kg/s, registered as
    "<model name>.<phase>", not written; only the connection cells hold
    rates) and per connection i the pressures pw_i, pwRef_i and the
    difference dp_i that the rates were computed with:

    - the phase's density field rho takes the rate S of the connection
      semi-implicitly,
          S (pw rho/rho0 - pwRef)/dp,
      which is S at the assembly density rho0 and follows the cell's
      pressure in the pressure equation (a pwRef taken from an absolute
      pressure follows the mixture density with which the equation takes
      p_rgh, referToDensity); a connection with dp = 0 (no
      rates computed yet) adds nothing; a phase held at a rate (a well at
      its cap, or the phases that a cap holds) takes S whatever the
      pressure;
    - a species field of the phase takes its own mass rate per connection,
      when the model has species rates;
    - any other field of the phase that "fieldValues" names takes the rate
      times the prescribed value (a Function1 of time);
    - another field of a moving phase gets no source and a warning.

    The phases' split. The sources are the well's connections to the
    phase system (wellConnections): a producer's total volumetric rate,
    the sum over the phases of S (pw - pwRef)/(dp rho), which is what the
    pressure equation of these rates removes at the cell's pressure, is
    shared by the transport of the fractions among the phases by their
    mobilities at the end of the step. The rate fields then hold the rates
    that the transport gave, which the species and the fields of
    "fieldValues" take; the density sources keep S, for the pressure
    equation, until the model sets new ones. An injector's rates stand as
    they are given.

    A well needs the pressure solution: with "flow no" in the PIMPLE
    dictionary of its mesh the run stops, at start-up or at the first
    correction after the switch, naming the model.

    The macros declareConnectionSourcesOperations and
    defineConnectionSourcesOperations write the source operations of an
    fvModel that hands them to its connectionSources.

SourceFiles
    connectionSources.C
    connectionSourcesTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef connectionSources_H
#define connectionSources_H

#include "fvModel.H"
#include "nearWellSource.H"
#include "wellModel.H"
#include "volFields.H"
#include "wellConnections.H"
#include <functional>

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class phaseSystem;

namespace fv
{

/*---------------------------------------------------------------------------*\
                      Class connectionSources Declaration
\*---------------------------------------------------------------------------*/

class connectionSources
:
    public wellConnections
{
    // Private Data

        //- The phase system of the model's mesh
        const phaseSystem& fluid_;

        //- The model that adds the sources
        const fvModel& model_;

        //- Its well description
        const wellModel& well_;

        //- Prescribed values of fields by field name
        nearWellSource::fieldValueTable fieldValues_;

        //- Density field of each moving phase, by phase name
        HashPtrTable<word> densityNames_;

        //- Rate of each moving phase [kg/s], by phase name
        HashPtrTable<volScalarField> rates_;

        //- Rate of each moving phase per connection that its density
        //  source takes at dp [kg/s], by phase name
        HashPtrTable<scalarField> pressureRates_;

        //- Whether the density source of each moving phase holds its
        //  rates whatever the pressure (a phase held at a rate), by phase
        //  name
        HashTable<bool> holdRates_;

        //- Called once the transport has shared the rates
        std::function<void()> transportedHook_;

        //- Mass rate of each species field of a moving phase that is not
        //  pure, per connection [kg/s], by field name; empty without
        //  species rates
        HashPtrTable<scalarField> speciesRates_;

        //- Pressure, reference pressure and difference of each connection
        scalarField pw_;
        scalarField pwRef_;
        scalarField dp_;

        //- The mixture density in the connection cells with which pwRef
        //  was taken from an absolute pressure; empty where pwRef is a
        //  p_rgh of its own (a bottom-hole pressure)
        scalarField rhoRef_;


public:

    // Constructors

        //- Construct for the model, the phase system of its mesh and its
        //  well description, with or without species rates; reads
        //  "fieldValues" of the model's coefficients
        connectionSources
        (
            const fvModel& model,
            const phaseSystem& fluid,
            const wellModel& well,
            const bool speciesRates
        );

        //- No copy construct
        connectionSources(const connectionSources&) = delete;

        //- No copy assignment
        void operator=(const connectionSources&) = delete;


    // Member Functions

        // Access

            //- Pressure of each connection that scales the implicit part
            scalarField& pw()
            {
                return pw_;
            }

            //- Reference pressure of each connection
            scalarField& pwRef()
            {
                return pwRef_;
            }

            //- Pressure difference of each connection
            scalarField& dp()
            {
                return dp_;
            }

            //- The reference pressures are absolute pressures less rho gh
            //  of the connection cells, rho their mixture density now: the
            //  pressure equation, which takes p_rgh at the mixture density
            //  it is assembled at, takes them at that density too
            void referToDensity(const UList<scalar>& rho)
            {
                rhoRef_ = rho;
            }

            //- Stop the run, naming the model, when the PIMPLE dictionary
            //  of its mesh switches the flow off
            void requireFlow() const;

            //- Rate field of a moving phase [kg/s]
            const volScalarField& rate(const word& phaseName) const
            {
                return *rates_[phaseName];
            }

            //- Set the rates of a moving phase, one per connection: those
            //  of its density source and of its rate field. The pressures
            //  pw, pwRef and dp must be set first
            void setRates(const word& phaseName, const UList<scalar>& q);

            //- Set the rates of a moving phase's density source only (the
            //  rate field keeps the rates that flowed). The pressures pw,
            //  pwRef and dp must be set first
            void setPressureRates
            (
                const word& phaseName,
                const UList<scalar>& q
            );

            //- The reference pressures at which the pressure equation
            //  assembled on the mesh takes the density sources
            tmp<scalarField> assemblyPwRef(const fvMesh& mesh) const;

            //- The total volumetric rate of each connection that its
            //  density sources give at the current pressure, to be shared
            //  by mobility (a producer) or not (an injector)
            void setVolumeRates(const bool shareByMobility);

            //- Whether the density sources of all the phases hold the
            //  rates, rather than follow the pressure (set it before the
            //  rates)
            void holdRates(const bool hold);

            //- Whether the density source of a moving phase holds its
            //  rates (set it before the rates)
            void holdRates(const word& phaseName, const bool hold)
            {
                holdRates_.set(phaseName, hold);
            }

            //- Call hook once the transport has shared the rates
            void onTransported(const std::function<void()>& hook)
            {
                transportedHook_ = hook;
            }

            //- The rate fields take the rates that the transport gave;
            //  then the hook
            virtual void transported();

            //- The rates of a moving phase in the connection cells
            tmp<scalarField> rates(const word& phaseName) const;

            //- Species mass rates of a species field, per connection
            scalarField& speciesRates(const word& fieldName)
            {
                return *speciesRates_[fieldName];
            }


        // Sources

            //- Read "fieldValues" of the coefficients again
            void readFieldValues(const dictionary& coeffs);

            //- The fields listed in "fieldValues"
            wordList addSupFields() const;

            //- Whether a source is added to the field
            bool addsSupToField(const word& fieldName) const;

            //- Source of a scalar equation
            void addSup(fvMatrix<scalar>& eqn, const word& fieldName) const;

            //- Rate times the field's prescribed value
            template<class Type>
            void addSup(fvMatrix<Type>& eqn, const word& fieldName) const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace fv
} // End namespace Foam


// * * * * * * * * * * * * * * * * * Macros  * * * * * * * * * * * * * * * * //

//- Declare the source operations of an fvModel that its connectionSources
//  carry out
#define declareConnectionSourcesOperations                                     \
    virtual wordList addSupFields() const;                                     \
                                                                               \
    virtual bool addsSupToField(const word& fieldName) const;                  \
                                                                               \
    declareFvModelAddSup(scalar)                                               \
    declareFvModelAddSup(vector)                                               \
    declareFvModelAddSup(sphericalTensor)                                      \
    declareFvModelAddSup(symmTensor)                                           \
    declareFvModelAddSup(tensor)


//- Define them for Foam::fv::Model, whose connectionSources member is
//  named sources
#define defineConnectionSourcesOperations(Model, sources)                      \
    Foam::wordList Foam::fv::Model::addSupFields() const                       \
    {                                                                          \
        return sources.addSupFields();                                         \
    }                                                                          \
                                                                               \
    bool Foam::fv::Model::addsSupToField(const word& fieldName) const          \
    {                                                                          \
        return sources.addsSupToField(fieldName);                              \
    }                                                                          \
                                                                               \
    defineNearWellAddSup(Model, scalar, sources.addSup)                        \
    defineNearWellAddSup(Model, vector, sources.addSup)                        \
    defineNearWellAddSup(Model, sphericalTensor, sources.addSup)               \
    defineNearWellAddSup(Model, symmTensor, sources.addSup)                    \
    defineNearWellAddSup(Model, tensor, sources.addSup)

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "connectionSourcesTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
