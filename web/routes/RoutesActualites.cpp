#include "web/actualites/RequeteHttpActualites.h"
#include "web/routes/RoutesWeb.h"

namespace calvane {

namespace {

using namespace routes_web;

const TRouteLectureWeb KLecturesActualites[] = {
    {"PageActualites", PageWeb<TRequeteHttpActualites>, {}, {O::Onglet_Actualites}},
};

}  // namespace

std::span<const TRouteLectureWeb> LecturesActualites() {
  return KLecturesActualites;
}

}  // namespace calvane
