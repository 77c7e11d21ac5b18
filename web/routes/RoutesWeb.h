#pragma once

// The route table of the web spaces: one list per domain, and the tables a registry is made
// with.

#include <span>

#include "web/routes/RouteWeb.h"

namespace calvane {

// The spaces' general requests: the home page, the file transfers and the publisher's textbooks.
std::span<const TRouteLectureWeb> LecturesRequetes();
// The passwords: the forgotten login and the password writes.
std::span<const TRouteLectureWeb> LecturesMotDePasse();
std::span<const TRouteSaisieWeb> SaisiesMotDePasse();
// The news.
std::span<const TRouteLectureWeb> LecturesActualites();
// The diary and the menus.
std::span<const TRouteLectureWeb> LecturesAgenda();
// The lists of people, subjects, periods and appraisals, the orientations and the work placements.
std::span<const TRouteLectureWeb> LecturesListes();
// The class logbook and its homework.
std::span<const TRouteLectureWeb> LecturesCahierDeTexte();
// The accounts and personal details.
std::span<const TRouteLectureWeb> LecturesComptes();
// The timetable, its lessons and replacements.
std::span<const TRouteLectureWeb> LecturesEmploiDuTemps();
// School life: absences, files, punishments and exemptions.
std::span<const TRouteLectureWeb> LecturesVieScolaire();
// The skills and assessments.
std::span<const TRouteLectureWeb> LecturesCompetences();
// The school record book.
std::span<const TRouteLectureWeb> LecturesLivret();
// The quizzes.
std::span<const TRouteLectureWeb> LecturesQCM();
std::span<const TRouteSaisieWeb> SaisiesQCM();
// The parents' meetings.
std::span<const TRouteLectureWeb> LecturesRencontres();
// The grades: averages, report cards, transcripts, councils, appraisals and grade sheets.
std::span<const TRouteLectureWeb> LecturesNotation();

// The web spaces' table: every domain's list but the grades'; the helpers are made with
// AUtilitaires over a school base (TBaseXiMrv).
TTableRoutesHttp<TListeUtilitaires> TableRoutesWeb(TDependancesListeUtilitaires AUtilitaires);
// The server's table: the web spaces' one with the grades.
TTableRoutesHttp<TListeUtilitaires> TableRoutesCvl(TDependancesListeUtilitaires AUtilitaires);

}  // namespace calvane
