// Where a player who lacks a hero's pieces is sent: the recruit screen, with the recruit music.
#pragma once

namespace emberwall {

void RedirectToRecruit();

}  // namespace emberwall
