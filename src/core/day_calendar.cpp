/*
 * Finds a level's day by subtracting the listed day lengths in turn, then counting in default
 * days.
 */
#include "core/day_calendar.h"

#include <algorithm>

#include "core/game_const.h"

namespace salon {

DayPosition LocateDay(int levelNumber) {
  int before = std::max(levelNumber, 1) - 1;
  int day = 1;
  for (const int length : GameConst.LevelsCountForDayCompleteList) {
    if (before < length) return {day, before, length};
    before -= length;
    ++day;
  }
  // With listed lengths 3 and 4, level 9 leaves 8 - 3 - 4 = 1: day 3, one served.
  return {day + before / kDefaultDayLength, before % kDefaultDayLength, kDefaultDayLength};
}

}  // namespace salon
