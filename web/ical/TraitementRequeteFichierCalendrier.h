#pragma once

#include <functional>
#include <string>

#include "foundation/objet/Guid.h"
#include "foundation/serialisation/InfoType.h"
#include "http/routeur/TraitementRequeteHttp.h"

namespace calvane {

class TBaseXiMrv;

// Answers a calendar program's GET of "/ical/<name>.ics": the link's token names the resource
// (a teacher, a pupil, a parent's pupil), "param" the weeks, the zone option and timetable or
// agenda; the reply is the calendar text, "text/calendar". A resource that may not be shown
// gets no text. Main thread.
class TTraitementRequeteFichierCalendrier : public TTraitementRequeteHttp {
 public:
  // ABase: the published base, null when none. AMaintenant: the local clock (today's week,
  // the stamps of the texts); the system's when empty.
  TTraitementRequeteFichierCalendrier(std::function<TBaseXiMrv*()> ABase, TGUID ACleCalendrier,
                                      std::function<TDateTime()> AMaintenant = {});

  void ComposerReponse(IConnexionHttp& AConnexion) override;

 private:
  std::function<TBaseXiMrv*()> FBase;
  TGUID FCleCalendrier;
  std::function<TDateTime()> FMaintenant;
};

}  // namespace calvane
