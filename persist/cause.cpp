/*
 * Turns an errno value into text for the player. English always comes from strerror. Serbian comes
 * from a fixed table of the file and disk causes, and any other value falls back to strerror's
 * English.
 */
#include "persist/cause.h"

#include <cerrno>
#include <cstring>

namespace zvrkotin {

std::string causeInEnglish(int error) {
  return std::strerror(error);
}

std::string causeInSerbian(int error) {
  switch (error) {
    case ENOENT:
      return "nema takve datoteke ni fascikle";
    // EACCES and EPERM share one text, as do EMFILE and ENFILE below, since the player has the
    // same remedy for both of each pair.
    case EACCES:
    case EPERM:
      return "pristup nije dozvoljen";
    case EROFS:
      return "sistem datoteka je samo za citanje";
    case ENOSPC:
      return "na disku nema mesta";
    case EDQUOT:
      return "kvota diska je prekoracena";
    case EIO:
      return "greska pri citanju ili pisanju na disk";
    case EISDIR:
      return "to je fascikla";
    case ENOTDIR:
      return "deo putanje nije fascikla";
    case ELOOP:
      return "previse simbolickih veza";
    case ENAMETOOLONG:
      return "ime je predugacko";
    case EFBIG:
      return "datoteka je prevelika";
    case EMFILE:
    case ENFILE:
      return "otvoreno je previse datoteka";
    default:
      // A rare cause keeps the system's words rather than none.
      return std::strerror(error);
  }
}

}  // namespace zvrkotin
