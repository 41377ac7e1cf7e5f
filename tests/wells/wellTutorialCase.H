/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Test fixture: a well tutorial of the project (waterOilWellRegion,
    waterOilTubing, waterInjection) copied into the case, with the edits a
    user makes before its Allrun: a gas cap above z = 15 m (a perfect gas of
    molar mass 20 in place of the oil of the reservoir's top layer, and a
    phase of the well region too), fixed steps that are all written with
    the wells' rate fields and the phases' fluxes through the aquifer, the
    outer correctors; and what the run wrote, read back: the fill of the
    pores, each phase's mass in the reservoir and in the well region from
    the written fractions, pressures and temperatures (each phase's density
    by the law of its thermophysical properties), the wells' rates and the
    rows of the well data file.

\*---------------------------------------------------------------------------*/

#ifndef wellTutorialCase_H
#define wellTutorialCase_H

#include "foamTestCase.H"

#include <map>
#include <string>
#include <vector>

namespace Foam
{
namespace test
{

class wellTutorialCase
:
    public foamTestCase
{
public:

    //- The density law of a phase: rho0 + p/(R T) (perfectFluid) or
    //  p W/(RR T) (perfectGas)
    struct densityLaw
    {
        bool perfectGas = false;
        double rho0 = 0;
        double R = 0;
        double W = 0;

        double rho(const double p, const double T) const;
    };


private:

    //- The moving phases, in the order of the reservoir's phase system
    std::vector<std::string> phases_;

    //- The well region's name and its number of cells
    std::string region_;

    //- The wells of the reservoir's fvModels
    std::vector<std::string> wells_;

    //- Whether the reservoir has the patch "aquifer"
    bool aquifer_;

    //- The density law of each moving phase
    std::map<std::string, densityLaw> laws_;

    //- Cell volumes of the reservoir and of the region
    mutable std::vector<double> V_, regionV_;

    //- The internal values of a written scalar field
    std::vector<double> scalars(const std::string& relPath) const;

    //- Each phase's mass in the cells of a mesh at a time: the fraction,
    //  pressure and temperature fields below dir
    std::map<std::string, double> masses
    (
        const std::string& dir,
        const std::vector<double>& V
    ) const;

    //- The gas: its phase in both meshes, its relative permeability, its
    //  thermophysical properties, its fields (none of it in the region),
    //  its cap in the reservoir's setFieldsDict and its field values of
    //  the wells' sources
    void addGasCap();

    //- Replace the first match of a regular expression in a file of the
    //  case; a pattern that does not match is an error
    void edit
    (
        const std::string& relPath,
        const std::string& pattern,
        const std::string& text
    ) const;


public:

    //- Copy the tutorial; with gas, add the gas cap
    explicit wellTutorialCase(const std::string& tutorial, const bool gas);

    ~wellTutorialCase();


    // Edits before the run

        //- Fixed steps of deltaT to nSteps deltaT, every step written
        void writeSteps(const double deltaT, const int nSteps) const;

        //- The reservoir's outer correctors; until the total flux holds
        //  to 1e-4 of its largest value (at most n)
        void writeCorrectors(const int n, const bool untilFluxHolds) const;

        //- The rate cap (maxMassFlowRate) of the well solver of the entry
        void capRate(const std::string& well, const double cap) const;

        //- The injector a wellSolver of typeOfWell injector (not capped)
        //  in place of the tutorial's injectorSolver
        void injectAsWellSolver() const;

        //- The well solvers of the type wellSolverMultiComponent, their
        //  regions' source models wellMassSourceMultiComponent
        void useMultiComponentTypes() const;

        //- The well region's pressure pRgh (p_rgh and p): below the
        //  reservoir's, the injector at its minimum drive
        void writeRegionPressure(const double pRgh) const;

        //- Remove the entry of a well (the producer of a tutorial)
        void removeWell(const std::string& well);


    // The run

        //- The tutorial's Allrun
        runResult runTutorial() const;


    // What the run wrote

        //- The moving phases
        const std::vector<std::string>& phases() const
        {
            return phases_;
        }

        //- The density law of a moving phase of the reservoir
        const densityLaw& law(const std::string& phase) const
        {
            return laws_.at(phase);
        }

        //- The written times after the start, in order
        std::vector<std::string> times() const;

        //- The largest departure of the fluid fractions' sum from the
        //  pores of a reservoir cell at a time
        double poreMiss(const std::string& t) const;

        //- The largest departure of the fractions' sum from 1 in a cell
        //  of the well region at a time
        double regionMiss(const std::string& t) const;

        //- Each phase's mass in the reservoir at a time [kg]
        std::map<std::string, double> reservoirMass(const std::string& t) const;

        //- Each phase's mass in the well region at a time [kg]
        std::map<std::string, double> regionMass(const std::string& t) const;

        //- Each phase's rate of a well in the step to a time, over all its
        //  connections [kg/s, negative for production]
        std::map<std::string, double> wellRate
        (
            const std::string& well,
            const std::string& t
        ) const;

        //- Each phase's mass rate into the reservoir through the aquifer
        //  in the step to a time [kg/s]; none without an aquifer
        std::map<std::string, double> aquiferInflow(const std::string& t) const;

        //- Each phase's rate in the row of the well data file of a well for
        //  the step to a time [kg/s, leaving the region]
        std::map<std::string, double> dataRow
        (
            const std::string& well,
            const std::string& t
        ) const;
};

} // End namespace test
} // End namespace Foam

#endif
