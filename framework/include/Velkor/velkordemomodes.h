#pragma once

// The program's demo modes: 0 off, each other one showing the demo device of
// one family. A plugin's traits name the mode whose demo connect runs that
// plugin alone (VelkorPlugin::Traits::demoMode); the program's controller
// takes these as its own DEMOMODE (VelkorM inherits them), so that the
// plugins and the program share this one list.
struct VelkorDemoModes
{
    enum DEMOMODE {
        DemoOff = 0,
        DemoBrenic = 1,
        DemoTarvo = 2,
        DemoFennic = 3,
        DemoZR5410 = 4,
        DemoPellar = 5,
        DemoZR5400 = 6,
        DemoZephlink = 7
    };
};
