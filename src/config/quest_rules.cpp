/*
 * Checks one quest board, handed over as row facts and milestone numbers. It reports what it finds
 * and carries on, so one run can show several problems. The points summed over the rows are what
 * the last milestone is measured against at the end.
 */
#include "config/quest_rules.h"

#include "config/table_checks.h"

namespace emberwall {

void CheckQuestBoard(ember::ContentReport& report, const std::string& file, std::string_view rows_name,
                     const std::vector<QuestRowFacts>& rows, std::string_view milestones_name,
                     const std::vector<int>& milestones) {
  int points = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const QuestRowFacts& row = rows[i];
    points += row.point;
    if (row.target == 0)
      report.Problem(file, Place(rows_name, i, "questTarget"), "expected a target, not None");
    if (!row.target_reported) {
      report.Problem(file, Place(rows_name, i, "questTarget"),
                     "expected a target the game reports; nothing counts " + std::string(row.target_name));
    }
    if (row.target_amount < 1)
      report.Problem(file, Place(rows_name, i, "targetAmount"), "expected 1 or more");
    if (row.point < 1) report.Problem(file, Place(rows_name, i, "point"), "expected 1 or more");
    // Looks only at earlier rows, so the later of two equal rows is the one reported; a third copy
    // is reported twice.
    for (std::size_t j = 0; j < i; ++j) {
      if (rows[j].id == row.id) report.Problem(file, Place(rows_name, i, "id"), "expected a unique id");
      if (rows[j].target == row.target) {
        report.Problem(file, Place(rows_name, i, "questTarget"), "expected one row per target");
      }
    }
  }
  if (milestones.empty()) report.Problem(file, milestones_name, "expected at least one milestone");
  for (std::size_t i = 0; i < milestones.size(); ++i) {
    // The first milestone sets the step: 20, 40, 60 passes, while 20, 40, 70 reports the third,
    // since 20 x 3 = 60. A first milestone below 1 gets every entry reported.
    int step = milestones[0];
    if (milestones[i] != step * static_cast<int>(i + 1) || step < 1) {
      report.Problem(file, Place(milestones_name, i, "milestone"),
                     "expected milestones in equal steps from the first: the bar spaces them evenly");
    }
  }
  // In equal steps the last milestone is the highest, so checking it covers the others.
  if (!milestones.empty() && milestones.back() > points) {
    report.Problem(file, Place(milestones_name, milestones.size() - 1, "milestone"),
                   "expected at most the " + std::to_string(points) + " points the quests pay");
  }
}

}  // namespace emberwall
