/*
 * Recomputes a pupil's average in a service in order to explain it: the calculation fills a
 * description as it goes, which is then sent as HTML in "FormuleHTML". The period, pupil, class,
 * service and options come from the request's children, and the grading context is prepared from
 * them before the calculation.
 */
#include "web/notation/RequeteHttpMethodeCalculMoyenne.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/moyennes/GardeLignesCourantes.h"
#include "schooldata/moyennes/MoyenneEleveService.h"
#include "schooldata/moyennes/MoyennesAnnuelles.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "web/utilitaires/LectureParametresHttp.h"

namespace calvane {

void TRequeteHttpMethodeCalculMoyenne::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = BaseXi();
  const TXmlDonnee& xml = XmlDonnee();
  const TNoeudXml& parametres = AParametres.FNoeudParametres;
  TypeChoixNotation mode = TousLesDevoirs;
  // Also sets mode, which later helps to choose between the two calculations.
  const uint32_t periode = LirePeriode(parametres, mode);
  if (periode == 0) return;
  const uint32_t eleve = NumeroDuFilsParametresHttp(xml.FEleve, parametres, "Eleve");
  const uint32_t classe = NumeroDuFilsParametresHttp(xml.FClasse, parametres, "Classe");
  auto& services = TableDeBase<TXiService>(base);
  TXmlUtilitaireXi utilitaireService(services, nullptr);
  utilitaireService.SetXmlDonnee(&xml);
  const uint32_t service = NumeroDuFilsParametresHttp(&utilitaireService, parametres, "Service");
  const bool trimestrielle = BooleenDuFilsParametresHttp(parametres, "MoyenneTrimestrielle");
  const bool chronologique = BooleenDuFilsParametresHttp(parametres, "OrdreChronologique");
  const TDateTime limite = DateLimitePublication(AParametres.GenreEspace(), Maintenant());

  TDescriptionCalculMoyenne description;
  // Set before the calculation, which receives this same description; it also decides below which
  // average is displayed.
  description.PourMoyenneNette = BooleenDuFilsParametresHttp(parametres, "MoyenneNette");
  PreparerContexteNotation(base, 0, periode, 0, classe, mode);
  // Without a service these keep their starting value, and the result displayed is a grade without
  // a value.
  TypeNote hyper = KNoteSansValeur;
  TypeNote nette = KNoteSansValeur;
  TypeNote brute = KNoteSansValeur;
  if (service != 0) {
    auto& eleves = TableDeBase<TXiEleve>(base);
    // The calculations take no pupil number: the pupil reaches them through the table's current
    // row. The guard is created before that row is moved and ends with the block.
    TGardeLignesCourantes garde(eleves);
    eleves.Courant().Acceder(eleve);
    // The annual calculation needs both the whole-year mode and the request's flag. The
    // chronological order counts for the other one alone.
    if (mode == AnneeComplete && trimestrielle)
      CalculerMoyennesAnnuellesEleveService(base, service, 0, classe, true, &description, nullptr,
                                            hyper, nette, brute, limite);
    else
      CalculerMoyennesEleveService(base, service, 0, classe, chronologique, &description, hyper,
                                   nette, brute, limite);
  }
  // The net average is shown when asked for or when there is no service, the raw one otherwise;
  // hyper is computed but not displayed.
  if (const auto* visu = base.Requetes<TRequetesVisuCalculMoyenne>())
    description.ResultatAffiche =
        visu->NoteEnChaine(description.PourMoyenneNette || service == 0 ? nette : brute);
  TXmlNoeudsReponse::CreerVariable(AParametres.FNoeud, "FormuleHTML",
                                   TypeHttpVariable::TypeHttpHtml,
                                   description.DescriptionEnHTMLBody(false));
}

}  // namespace calvane
