/*
 * Gives back whole memory pages of a block already read, keeping kReculGarde bytes behind the
 * position and waiting until kPasLache bytes have gathered.
 */
#include "storage/cadre/FormateurBlocImage.h"

#include <algorithm>

#include "platform/processus/PagesRendues.h"

namespace calvane {

void TFormateurBlocImage::LacherLuDansBloc() {
  const int64_t garde = std::max<int64_t>(0, FBlocALacher->Position() - kReculGarde);
  const char* lu = FBlocALacher->Memory() + garde;
  if (lu - FLache < kPasLache) return;
  FLache = RendrePagesEntieres(FLache, lu);
}

}  // namespace calvane
