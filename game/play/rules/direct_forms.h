// The rules that walk a list or a grid in full in their plain form take a faster way through an index in the
// game (the unit pass's cells and numbers, the shots' cells, the rock push-out's cells). The comparison tests
// and the benchmarks switch every rule to its direct form to show that both give the same world; the game
// never does.
#pragma once

namespace play {

void UseDirectForms(bool direct);
bool DirectForms();

}  // namespace play
