/*
 * Keeps the settings read from the data server, so that they are read again only after a failure
 * or a new connection identifier.
 */
#include "sessions/liveedu/InfosLiveEdu.h"

namespace calvane {

TInfosLiveEduClient::TInfosLiveEduClient(TypeLectureInfosLiveEdu ALecture)
    : FLecture(std::move(ALecture)) {}

void TInfosLiveEduClient::GetInfos(TypeInfosLiveEdu& AInfos) {
  if (!FRecupere) {
    try {
      TypeInfosLiveEdu infos;
      if (FLecture && FLecture(infos)) FInfos = infos;
      // An answer of false also counts as fetched and leaves FInfos unchanged.
      FRecupere = true;
    } catch (const std::exception&) {
      // Asked again at the next reading.
    }
  }
  AInfos = FInfos;
}

void TInfosLiveEduClient::SurIdentConnexionAttribue() {
  FRecupere = false;
  FInfos = {};
}

}  // namespace calvane
