#pragma once
// sDataInit: puts the global data into the state of no timetable. Every
// record table keeps only its elements 0 and 1, the derived slot records and
// the remaining-piece list are recreated empty, the name, colour and label
// tables are filled, the undo limits return to their start values and the
// display settings are read from the settings store (never written).
// AppState, the current file and the frame (HeadData) are left to the caller.
namespace hm {

void sDataInit();
// What the band-slide tool's reset shares with sDataInit: all of it but the
// builder's own keys (the school kind KOSN, the export's field choice, the
// display keys ViewNFont, SVIEWFLG, FontRatio and FontRatiov2 and the tile
// lists' short-name switches RyakFLG*), which are neither read nor changed.
void sDataInitShared();

// Reads the export's field choice (section "GAKUJI" + the text set number,
// keys "1" to kGakujiFields and "RENZOKU") into gOut: the chosen fields numbered
// 1..count in their stored order; none chosen gives fields 1, 3..8. Run by
// sDataInit and at every switch of the text set.
void sGakujiChoiceLoad();

}  // namespace hm
