/*
 * Assembles the route tables from the lists of each domain and supplies the factories that make
 * the helpers, the publisher's reads and the plain writes. TableRoutesWeb builds the common table,
 * and TableRoutesCvl starts from it and adds the grades. Building a table makes no request and
 * touches no base; the factories do that when called.
 */
#include "schooldata/base/BaseXiMrv.h"
#include "web/routes/RoutesWeb.h"

namespace calvane {

namespace {

TBaseXiMrv& BaseMrv(TBaseXi& ABase) {
  // The pointer form of dynamic_cast gives null on a mismatch, so the failure surfaces as the
  // program's own Exception instead of std::bad_cast.
  auto* base = dynamic_cast<TBaseXiMrv*>(&ABase);
  if (!base) throw Exception("Le registre des espaces demande une base scolaire");
  return *base;
}

// The publisher's reads answer as every read of the spaces does.
TRef<TRequeteHttpConsultation> LectureNathanWeb(const TContexteRouteWeb& AContexte,
                                                TypeRequeteNathan AGenre) {
  IBaseScolaireEspaces* base = AContexte.Dependances.BaseScolaire;
  switch (AGenre) {
    case TypeRequeteNathan::Connexion:
      return Creer<TRequeteHttpNotifieeWeb<TRequeteHttpConnexionNathan>>(AContexte.Aides, base,
                                                                         AContexte.EchangesNathan);
    case TypeRequeteNathan::SSO:
      return Creer<TRequeteHttpNotifieeWeb<TRequeteHttpSSONathan>>(AContexte.Aides, base,
                                                                   AContexte.EchangesNathan);
    case TypeRequeteNathan::ExisteId:
      return Creer<TRequeteHttpNotifieeWeb<TRequeteHttpExisteIdNathan>>(AContexte.Aides, base,
                                                                        AContexte.EchangesNathan);
  }
  // Reached only for a value outside the three cases; the caller then gets an empty reference.
  return {};
}

// The constructor takes the two flags before the code, the reverse of this function's own order.
TRef<TRequeteHttpSaisie> SaisieSimpleWeb(const TContexteRouteWeb& AContexte, int32_t ACode,
                                         bool AAttendreReponse, bool AAvecTrace) {
  return Creer<TRequeteHttpSaisieWeb>(AContexte.Dependances.BaseScolaire,
                                      AContexte.Dependances.Dialogue, AAttendreReponse, AAvecTrace,
                                      ACode, AContexte.Aides);
}

}  // namespace

TTableRoutesHttp<TListeUtilitaires> TableRoutesWeb(TDependancesListeUtilitaires AUtilitaires) {
  return {
      .CreerAides =
          [AUtilitaires](TDependancesGestionnaireRequetesHttp& ADependances,
                         TXmlDonnee& AXmlDonnee) {
            return Creer<TListeUtilitaires>(BaseMrv(ADependances.Base), AXmlDonnee, AUtilitaires);
          },
      .CreerLectureNathan = LectureNathanWeb,
      .CreerSaisie = SaisieSimpleWeb,
      .Lectures = {LecturesRequetes(), LecturesMotDePasse(), LecturesActualites(), LecturesAgenda(),
                   LecturesListes(), LecturesCahierDeTexte(), LecturesComptes(),
                   LecturesEmploiDuTemps(), LecturesVieScolaire(), LecturesCompetences(),
                   LecturesLivret(), LecturesQCM(), LecturesRencontres()},
      .Saisies = {SaisiesMotDePasse(), SaisiesQCM()},
  };
}

TTableRoutesHttp<TListeUtilitaires> TableRoutesCvl(TDependancesListeUtilitaires AUtilitaires) {
  TTableRoutesHttp<TListeUtilitaires> table = TableRoutesWeb(std::move(AUtilitaires));
  // Only the span is appended; the rows stay in their static array.
  table.Lectures.push_back(LecturesNotation());
  return table;
}

}  // namespace calvane
