#pragma once
// engine/checks/slot/ owns whether a piece block may stand at one slot and
// why not: the placement checks and their reason codes, the band ring, the
// same-day counters, room occupancy, entity masks, self-study supervision,
// the manual fixing check and the severity of a placed piece. Read only.
//
// Band timetable (OBIFLG = n above 0): the lesson cells of the week (school
// code not 0, 17 or 57), day by day and period by period, form one ring, and a
// piece may not start within n ring steps before or after a compared piece:
// with NIDOBI 1 the other blocks of its own lesson (group); with NIDOBI 0 the
// placed pieces of the same subject and class, lessons and lesson groups,
// the request's own block left out. Positions are the pieces' recorded Day and
// Period. A week without lesson cells has no ring: nothing is within reach.
#include <cstdint>

#include "engine/base/search_nodes.h"

namespace hm {

// 34 when the target cell lies within the interval of a compared piece, else 0.
int16_t chkObiKomaire(const KomaNode& req, int day, int period);

// Marks a verdict grid (221 cells, slotIndex order): every compared piece's
// cell 62, every other cell within its interval that still holds 0 becomes 34.
// With NIDOBI 1 and a subject marked TwoPerDay (a group: every member row's
// subject) the interval shrinks to n - CInt((n + 1) / 2).
void chkObiKomaireGrid(const KomaNode& req, int16_t* grid);

}  // namespace hm
