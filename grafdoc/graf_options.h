// The forty option pages of the GRAF topic. The sub-topic loop (maingraf_graf.cpp) sets VALID
// and clears the window before it calls one; each writes its page from the window's top line.
#pragma once

namespace grafdoc {

// Data reading and conversion (graf_data_options.cpp).
void GRAF_BINARY();
void GRAF_RAW();
void GRAF_IGNORE();
void GRAF_DECIBELS();
void GRAF_DBI();
void GRAF_LOGX();
void GRAF_LOGY();
void GRAF_NORMALIZE();
void GRAF_MAGNITUDE();
void GRAF_FC();
void GRAF_ZOOM();
void GRAF_ZI();

// Axis, label and legend (graf_axis_options.cpp).
void GRAF_LABEL();
void GRAF_MOVE();
void GRAF_BL();
void GRAF_SPARSE();
void GRAF_PX();
void GRAF_PY();
void GRAF_ASF();
void GRAF_DOTS();
void GRAF_QUICK_LABEL();
void GRAF_SL();
void GRAF_SIDE();
void GRAF_IC();
void GRAF_IR();
void GRAF_IX();
void GRAF_IY();
void GRAF_IZ();

// Output and drawing mode (graf_output_options.cpp).
void GRAF_RESOLUTION();
void GRAF_C();
void GRAF_WIN();
void GRAF_COMP();
void GRAF_FONT();
void GRAF_SPLIT();
void GRAF_WPL();
void GRAF_WPC();
void GRAF_ENV();
void GRAF_HS();
void GRAF_SAVE();
void GRAF_PCX();

}  // namespace grafdoc
