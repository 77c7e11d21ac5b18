/*
 * Produces the PDF of one pupil's school booklet. The parameters object takes the pupil and the
 * portrait flag from the request's JSON; the generation object keeps a reference to it, so the
 * parameters must live at least as long. Initialiser then looks up the pupil's course of study and
 * class, creates the printable on the report, presets its options and hands it the pupil. The
 * printable builds the pages later, when printing starts. The function at the end packs the two
 * factories, one for the parameters and one for the generation object.
 */
#include "web/livret/CvlGestionGenerationPDF_LivretScolaire.h"

#include <cmath>
#include <memory>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "printing/livret/ImpCVL_CommunLivretScolaire.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Eleve.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"
#include "sessions/horloge/HorlogeSessions.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/livret/ImpCVL_LivretScolaire.h"

namespace calvane {

void TParametresGenerationPDF_LivretScolaire::Lire(const TXmlDonnee& AXmlDonnee,
                                                   const boost::json::object& AJSON) {
  NumeroRessource = LireRessource(AXmlDonnee.FEleve, AJSON, "eleve");
  GenreRessource = static_cast<uint8_t>(TypeHttpRessource::HttpRessource_Eleve);
  // Reset first, so that a missing "options" object, a missing key or a value that is not a
  // boolean leaves portrait off even when the same object is read twice.
  Portrait = false;
  if (const boost::json::object* options = Options(AJSON))
    if (const boost::json::value* portrait = options->if_contains("portrait");
        portrait != nullptr && portrait->is_bool())
      Portrait = portrait->as_bool();
}

namespace {

// Called from the constructor's initialiser list: parameters of another class throw before the
// object exists, so FParametres is bound to the right type in any object that was built.
TParametresGenerationPDF_LivretScolaire& ParametresLivret(TParametresGenerationPDF& AParametres) {
  auto* parametres = dynamic_cast<TParametresGenerationPDF_LivretScolaire*>(&AParametres);
  if (parametres == nullptr)
    throw EInvalidCast("TGestionGenerationPDF_LivretScolaire : paramètres " +
                       AParametres.NomClasse());
  return *parametres;
}

}  // namespace

TGestionGenerationPDF_LivretScolaire::TGestionGenerationPDF_LivretScolaire(
    TBaseXiMrv& ABase, TParametresGenerationPDF& AParametres, uint32_t ANumeroUtilisateur,
    uint8_t AGenreUtilisateur, TRapport& ARapport, TDateTime AAujourdhui)
    : TGestionGenerationPDF(ABase, AParametres, ANumeroUtilisateur, AGenreUtilisateur, ARapport),
      FParametres(ParametresLivret(AParametres)),
      FAujourdhui(AAujourdhui) {}

void TGestionGenerationPDF_LivretScolaire::PreparerOptions(TOptionsLivretScolaire& AOptions,
                                                           bool AAvecFiliere) {
  // Each branch writes just the options it names. The others, such as FAvecPageDeGarde, keep the
  // value they had in the options object, so a new option needs a line here if its default does
  // not suit the web PDF.
  if (AAvecFiliere) {
    AOptions.FAvecPageScolarite = AOptions.FAvecPageParcours = AOptions.FAvecPageAvis = false;
    AOptions.FAvecDisciplineSansService = AOptions.FAvecCompetences = false;
    AOptions.FAvecNomProfAvantSignature = AOptions.FAvecSignatureCEAvecFiliere = false;
    AOptions.FAvecSignatureCPEAvecFiliere = AOptions.FAvecMoyenneGenerale = false;
    AOptions.FAvecMoyennesAnnuelles = AOptions.FAvecAppreciationsParPeriode = false;
    AOptions.FSansCouleur = AOptions.FAvecRappelNomPrenom = true;
  } else {
    AOptions.FAvecMoyenneGenerale = AOptions.FAvecMoyennesAnnuelles = AOptions.FAvecLogo = true;
    AOptions.FAvecRang = AOptions.FAvecRepartition = AOptions.FAvecAvisCE = true;
    AOptions.FAvecServiceBulletin = true;
    AOptions.FAvecSignatureProf = AOptions.FAvecRepartitionAvis = AOptions.FAvecSignatureCE = false;
  }
  // Replaces the size 6 that the printable's constructor sets, which is why the presets must be
  // applied after the printable is created.
  AOptions.FPolice.FNom = "Arial";
  AOptions.FPolice.FTailleSouhaitee = 8;
}

void TGestionGenerationPDF_LivretScolaire::Initialiser() {
  const uint32_t eleve = FParametres.NumeroRessource;
  auto& eleves = TableDeBase<TXiEleve>(FBaseXi);
  FNumeroFiliere = eleves.ArticleExiste(eleve) ? eleves.NumeroFiliere(eleve) : 0;
  // A course of study without booklet teachings counts as none: with number 12 and an empty list,
  // FNumeroFiliere stays 12 but the preset without course of study is used. For a course of study
  // that is not professional, InitialiserImpression makes the same test when it chooses the pages.
  const bool avecFiliere =
      FNumeroFiliere != 0 && !TableDeBase<TXiEnseignementLivretScolaire>(FBaseXi)
                                  .ListerEnseignementsDeFiliere(FNumeroFiliere)
                                  .empty();
  TRequetesEleve* requetes = FBaseXi.RequetesEleve();
  const uint32_t classe = requetes != nullptr ? requetes->ClasseDEleveSurAnnee(eleve) : 0;
  // The printable uses this number as the current teacher when it checks which appraisals may be
  // read. A user of another kind is passed as 0, since his number would otherwise be taken for a
  // teacher's.
  const bool professeur =
      FGenreUtilisateur == static_cast<uint8_t>(TypeHttpRessource::HttpRessource_Enseignant);
  // The printable registers itself with the report, which owns it.
  auto* imprimable =
      new TImprimableLivretScolaire(FRapport, professeur ? FNumeroUtilisateur : 0, FAujourdhui);
  PreparerOptions(imprimable->OptionsLivret(), avecFiliere);
  imprimable->Init(classe, {eleve});
}

std::string TGestionGenerationPDF_LivretScolaire::GetNomRessource() {
  const auto* eleves = FBaseXi.Requetes<TRequetesVisuEleve>();
  return eleves != nullptr ? eleves->Nom(FParametres.NumeroRessource, MNP_Nom_Prenom)
                           : std::string();
}

TGenreGenerationPDF GenreGenerationPDFLivretScolaire(const THorlogeSessions& AHorloge) {
  // The clock is captured by reference and read at each creation, so it must outlive the returned
  // value, and a PDF requested after midnight gets the new day.
  return {
      [] { return std::make_unique<TParametresGenerationPDF_LivretScolaire>(); },
      [&AHorloge](TBaseXiMrv& ABase, TParametresGenerationPDF& AParametres, uint32_t AUtilisateur,
                  uint8_t AGenre, TRapport& ARapport) -> std::unique_ptr<TGestionGenerationPDF> {
        // The whole part of a TDateTime is the day and the fraction the time: 45000.75 becomes
        // 45000, so the booklet carries a date without an hour.
        return std::make_unique<TGestionGenerationPDF_LivretScolaire>(
            ABase, AParametres, AUtilisateur, AGenre, ARapport, std::floor(AHorloge.Maintenant()));
      }};
}

}  // namespace calvane
