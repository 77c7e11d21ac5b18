#include "web/agenda/RequeteHttpAgenda.h"
#include "web/agenda/RequeteHttpMenus.h"
#include "web/routes/RoutesWeb.h"

namespace calvane {

namespace {

using namespace routes_web;

const TRouteLectureWeb KLecturesAgenda[] = {
    {"PageAgenda", PageWeb<TRequeteHttpAgenda>, {}, {O::Onglet_Agenda}},
    {"PageMenus", PageWeb<TRequeteHttpMenus>, {}, {O::Onglet_Menus}},
};

}  // namespace

std::span<const TRouteLectureWeb> LecturesAgenda() {
  return KLecturesAgenda;
}

}  // namespace calvane
