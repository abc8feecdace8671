#pragma once

namespace salon {

/// Customers in every day after the last one that the level table closes.
inline constexpr int kDefaultDayLength = 5;

/// Where a level falls in the salon's working days.
struct DayPosition {
  /// Counted from 1.
  int day = 1;
  /// Customers of that day who come before this level.
  int served = 0;
  /// Customers in the whole day.
  int length = kDefaultDayLength;

  bool IsLastOfDay() const { return served == length - 1; }
};

/// The day of a level (counted from 1), by `GameConst.LevelsCountForDayCompleteList`. Every level has one.
DayPosition LocateDay(int levelNumber);

}  // namespace salon
