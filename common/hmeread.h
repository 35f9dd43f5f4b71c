#pragma once
// The timetable file (.hme): the reader.
//
// fDataLoad replaces the data in memory by the file's. It reads the whole
// file first and puts nothing in place until every section has been read, so
// a file that is broken anywhere leaves the data empty (as sDataInit leaves
// them) and the options as they were, never half a timetable. Only a regular
// file within the size limit of files.h is read; anything else fails before
// the data are touched. Repairs made while reading (references outside their
// table set to 0 and the pieces of such a lesson or group taken off, shifted
// block numbers, negative days, the block rules of komablock.h, negative grid
// cells) are silent; when one of them changed a piece or a reference the
// derived slot records are rebuilt afterwards, while the loaded snapshot
// keeps the file's. Names are flattened as a save writes them and texts cut
// to their lengths, so that a file saved after reading reads back the same.
// Values that can only come from a damaged file (a frame beyond 12 days or
// 16 periods, a piece beyond those or beyond 32, a block number outside
// the record's pieces, more than 50 member rows, a slot with more than 10
// entries or an entry outside the lesson tables) fail the read.
#include <cstdint>
#include <string>

namespace hm {

// 0: read completely. 1: nothing read (a read is under way, or the name is
// that of an easy-setting file, after its message). 1098: not format version
// 2000. 1099: a section keyword is not the expected one. Otherwise the error
// number of the failure (62: the file ends early). Every failure has shown
// its message; the callers only tell 0 from the rest.
int fDataLoad(const std::string& path);

// True while fDataLoad runs (it yields to the message loop on the way).
bool fDataLoadBusy();

// Classes, rooms and teachers that the loaded snapshot (LoadedSlotC and its
// siblings) covers: their counts when the file was read. Only the reader
// sets them; the lesson-swap prints extend the snapshot for entities added
// since, leaving these as they are.
struct LoadedCounts {
  int16_t LoadedCntC = 0;
  int16_t LoadedCntR = 0;
  int16_t LoadedCntT = 0;
};
inline LoadedCounts gLoaded;

}  // namespace hm
