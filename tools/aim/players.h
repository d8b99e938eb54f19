#pragma once

#include <cstdint>
#include <string>

// Players of the mini-game who aim by one sense each, to measure how well the sound of the aim
// serves a player who cannot see the marker. They play the real game on the virtual clock.
namespace zvrkotin::aim {

// What the player follows: the marker on the screen, or only the tones of the aim.
enum class Sense { sight, hearing };

// When the player presses: at a time of its own choosing without looking or listening; as soon as
// the marker is on target; or ahead of time, so that the press lands while the marker is on
// target, foreseeing the marker's sweep from what the player saw or heard of it.
enum class Strategy { random, reactive, anticipating };

struct Player {
  Sense sense = Sense::sight;
  Strategy strategy = Strategy::random;
  // From the instant the player perceives a step to the instant the press lands.
  std::int64_t reactionMs = 0;
};

struct Score {
  int throws = 0;
  int hits = 0;
  double rate() const { return throws ? double(hits) / throws : 0; }
};

// THROWS throws in one opening of the mini-game, from a fresh pet in the current directory (whose
// save file it writes and reads). SEED chooses the random player's instants.
Score play(const Player& player, int throws, std::uint32_t seed);

std::string describe(const Player& player);

}  // namespace zvrkotin::aim
