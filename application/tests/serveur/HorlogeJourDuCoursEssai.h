#pragma once

#include <chrono>
#include <cmath>

#include "foundation/temps/CustomTime.h"
#include "sessions/horloge/HorlogeSessions.h"

namespace calvane::essai {

// The server's clock on the day of the roll call a test enters, at 10:00: by default the Monday
// of the machine's week, the day of the demonstration's weekly lesson (Monday 08:00) that the
// timetable shows this week, so that the roll of that lesson is today's whatever day the tests
// run. The date runs on from there as the machine's does, so that the sessions' ages and the
// waiting writes' delays keep their course; the ticks are the machine's. Main thread only.
class THorlogeJourDuCours : public THorlogeSessions {
 public:
  THorlogeJourDuCours() {
    const TDateTime jour = std::floor(TUtilitaireDateTime::Maintenant());
    // 30 December 1899, day 0, was a Saturday: Monday is 0 once five days are added.
    const auto depuisLundi = static_cast<int64_t>(jour + 5) % 7;
    Placer(jour - static_cast<double>(depuisLundi));
  }

  // Today becomes the day of AJour (its time left out), from 10:00 on.
  void Placer(TDateTime AJour) {
    FJour = std::floor(AJour) + 10.0 / 24;
    FDepart = std::chrono::steady_clock::now();
  }

  TDateTime Maintenant() const override {
    const std::chrono::duration<double, std::ratio<86400>> ecoule =
        std::chrono::steady_clock::now() - FDepart;
    return FJour + ecoule.count();
  }

 private:
  TDateTime FJour = 0;
  std::chrono::steady_clock::time_point FDepart;
};

}  // namespace calvane::essai
