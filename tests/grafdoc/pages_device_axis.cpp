#include "grafdoc/topics.h"
#include "grafdoc/graf_options.h"
#include "viewer_harness.h"

namespace grafdoc::test {

// Output devices, plot kinds and axes. The printers topic has one row per menu key: a chosen
// printer page replaces the menu on a cleared window, any other key leaves the menu alone.
std::vector<TopicPages> device_axis_pages() {
    return {
        // Output devices.
        {"PRINTERS", HELP_PRINTERS, {{14, true, "Printers:"}}, "x"},
        {"PRINTERS H", HELP_PRINTERS, {{14, true, "Printers:"}, {21, true, "HP laserjet:"}}, "h"},
        {"PRINTERS E", HELP_PRINTERS, {{14, true, "Printers:"}, {5, true, "Epson:"}}, "E"},
        {"PRINTERS P", HELP_PRINTERS, {{14, true, "Printers:"}, {4, true}}, "p"},
        {"PRINTERS 2", HELP_PRINTERS, {{14, true, "Printers:"}, {4, true}}, "2"},
        {"PIXELS", HELP_PIXELS,
         {{21, true, "Pixels:"},
          {7, false, "From version 3.2 on, the bit-map can be buffered on disk. This removes the"}}},
        {"SCREENS", HELP_SCREENS, {{9, true, "Screens:"}}},
        {"PLOT SIZE", HELP_SIZE, {{7, true, "PLOT SIZE:"}}},
        // Plot kinds and axes: later pages continue below the earlier ones.
        {"PLOT TYPES", HELP_PLOT_TYPES,
         {{22, true, "Plot types:"},
          {18, false, "2) Three-dimensional line plots are used like two-dimensional ones:"},
          {8, false, "6) Graphics driver: this is not really a plot type. GRAF can act as a"}}},
        {"X-Y CHARTS", HELP_XY, {{16, true, "X-Y Charts:"}}},
        {"POLAR PLOTS", HELP_POLAR, {{11, true, "POLAR PLOTS:"}}},
        {"ERROR BARS", HELP_ERROR_BARS, {{17, true, "Error bars:"}}},
        {"AXIS", HELP_AXIS, {{7, true, "Axis"}}},
        {"LOG SCALE", HELP_LOG_SCALE,
         {{21, true, "Log scale:"}, {4, false, "and LOGXYZ.ASF converts all three axes."}}},
        {"CUSTOM AXES", HELP_CUSTOM_AXIS, {{7, true, "Custom Axes:"}}},
        {"PLOT PERSPECTIVE", HELP_PERSPECTIVE, {{18, true, "PLOT PERSPECTIVE:"}}},
        {"ICONS", HELP_ICONS, {{19, true, "ICONS:"}}},
    };
}

}  // namespace grafdoc::test
