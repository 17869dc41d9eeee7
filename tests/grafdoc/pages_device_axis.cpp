#include "viewer_harness.h"

namespace grafdoc::test {

// Output devices, plot kinds and axes. The printers topic has one row per menu key: a chosen
// printer page replaces the menu on a cleared window, any other key leaves the menu alone.
std::vector<TopicPages> device_axis_pages() {
    return {
        // Output devices.
        {"PRINTERS", topic("PRINTERS"), {{14, true, "Printers:"}}, "x"},
        {"PRINTERS H", topic("PRINTERS"), {{14, true, "Printers:"}, {21, true, "HP laserjet:"}}, "h"},
        {"PRINTERS E", topic("PRINTERS"), {{14, true, "Printers:"}, {5, true, "Epson:"}}, "E"},
        {"PRINTERS P", topic("PRINTERS"), {{14, true, "Printers:"}, {4, true}}, "p"},
        {"PRINTERS 2", topic("PRINTERS"), {{14, true, "Printers:"}, {4, true}}, "2"},
        {"PIXELS", topic("PIXELS"),
         {{21, true, "Pixels:"},
          {7, false, "From version 3.2 on, the bit-map can be buffered on disk. This removes the"}}},
        {"SCREENS", topic("SCREENS"), {{9, true, "Screens:"}}},
        {"PLOT SIZE", topic("PLOT SIZE"), {{7, true, "PLOT SIZE:"}}},
        // Plot kinds and axes: later pages continue below the earlier ones.
        {"PLOT TYPES", topic("PLOT TYPES"),
         {{22, true, "Plot types:"},
          {18, false, "2) Three-dimensional line plots are used like two-dimensional ones:"},
          {8, false, "6) Graphics driver: this is not really a plot type. GRAF can act as a"}}},
        {"X-Y CHARTS", topic("X-Y CHARTS"), {{16, true, "X-Y Charts:"}}},
        {"POLAR PLOTS", topic("POLAR PLOTS"), {{11, true, "POLAR PLOTS:"}}},
        {"ERROR BARS", topic("ERROR BARS"), {{17, true, "Error bars:"}}},
        {"AXIS", topic("AXIS"), {{7, true, "Axis"}}},
        {"LOG SCALE", topic("LOG SCALE"),
         {{21, true, "Log scale:"}, {4, false, "and LOGXYZ.ASF converts all three axes."}}},
        {"CUSTOM AXES", topic("CUSTOM AXES"), {{7, true, "Custom Axes:"}}},
        {"PLOT PERSPECTIVE", topic("PLOT PERSPECTIVE"), {{18, true, "PLOT PERSPECTIVE:"}}},
        {"ICONS", topic("ICONS"), {{19, true, "ICONS:"}}},
    };
}

}  // namespace grafdoc::test
