#include "storage/verificateurs/VerificateurMrv_AbsenceRessource.h"

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/texte/Format.h"
#include "platform/erreurs/Exception.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/FormatDate.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/absences/ServiceAbsenceRessource.h"
#include "storage/tables/cours/ServicesCoursLocaux.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

namespace {

TXiAbsenceRessource& AbsencesRessource(TBaseXiMrv& ABase) {
  return TableDeBase<TXiAbsenceRessource>(ABase);
}

template <class X>
const auto* LigneRessourceAbsente(TBaseXiMrv& ABase, uint32_t ANumero) {
  auto& table = TableDeBase<X>(ABase);
  return table.ArticleExiste(ANumero) ? &table.Donnees(ANumero) : nullptr;
}

// The resource's name as the absence reports write it; empty when it is gone.
std::string NomRessourceAbsente(TBaseXiMrv& ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
  switch (AGenre) {
    case Professeur:
      if (const auto* professeur = LigneRessourceAbsente<TXiProfesseur>(ABase, ANumero))
        return professeur->Prenom.empty() ? professeur->Nom
                                          : professeur->Nom + " " + professeur->Prenom;
      return {};
    case Groupe:
      if (const auto* groupe = LigneRessourceAbsente<TXiGroupe>(ABase, ANumero))
        return groupe->NomCALVANE;
      return {};
    case Classe:
      if (const auto* classe = LigneRessourceAbsente<TXiClasse>(ABase, ANumero)) return classe->Nom;
      return {};
    case PartieDivision:
      if (const auto* partie = LigneRessourceAbsente<TXiPartieDeClasse>(ABase, ANumero))
        return partie->Nom;
      return {};
    case Salle:
      if (const auto* salle = LigneRessourceAbsente<TXiSalle>(ABase, ANumero)) return salle->Nom;
      return {};
  }
  return {};
}

// The absence service's correction of overlaps, found through the base's
// absence service when the base does not list it apart.
TRef<IServiceCorrectionAbsenceRessource> ServiceCorrectionAbsences(TBaseXiMrv& ABase) {
  if (auto correction = ServiceDeBase<IServiceCorrectionAbsenceRessource>(&ABase))
    return correction;
  if (auto service = ServiceDeBase<IServiceAbsenceRessource>(&ABase))
    return Interroger<IServiceCorrectionAbsenceRessource>(service);
  return {};
}

class TVerificateurDatesDAbsenceRessource final
    : public TVerificationArticleMrvCorrectionSuppression {
 public:
  using TVerificationArticleMrvCorrectionSuppression::TVerificationArticleMrvCorrectionSuppression;
  const char* NomClasse() const override { return "TVerificateurDatesDAbsenceRessource"; }

  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TypeAbsenceRessource absence = AbsencesRessource(FBaseXi).Donnees(ANumeroArticle);
    if (absence.PlaceFin < absence.PlaceDebut) {
      AErreur = GenerationErreurStandard("Place début > place fin pour absence", ANumeroArticle);
      return;
    }
    const auto* places = FBaseXi.Requetes<TRequetesPlaces>();
    if (!places) return;
    auto& annee = ParametresDeBase<TParametresAnnee>(FBaseXi);
    const TDateTime debut = places->DateDePlace(absence.PlaceDebut);
    const TDateTime fin = places->DateDePlace(absence.PlaceFin);
    if (!(std::floor(debut) < std::floor(annee.GetPremiereDate()) ||
          std::floor(fin) > std::floor(annee.GetDerniereDate())))
      return;
    // Its cancellations go with it: only in a run that corrects, since a run
    // that only tests changes nothing.
    if (AOptions.GetOptions() & kVerifCorriger) EnleverAnnulations(ANumeroArticle);
    AErreur = GenerationErreurStandard(
        Formater("%s %s %s du %s au %s %s",
                 {"L'absence", MotsDeGenre(absence.GenreRessource),
                  NomRessourceAbsente(FBaseXi, absence.GenreRessource, absence.NumeroRessource),
                  FormaterDate("dd/mm/yyyy", debut), FormaterDate("dd/mm/yyyy", fin),
                  "est hors année scolaire"}),
        ANumeroArticle);
  }

 private:
  static const char* MotsDeGenre(TypeGenreRessource AGenre) {
    switch (AGenre) {
      case Professeur:
        return "du professeur";
      case Groupe:
        return "du groupe";
      case Classe:
        return "de la classe";
      case PartieDivision:
        return "de la partie division";
      case Salle:
        return "de la salle";
    }
    return "";
  }
  // Each cancellation is taken off its course on all its weeks, as the
  // cancellation service does when a cause goes.
  void EnleverAnnulations(uint32_t AAbsence) {
    auto& annulations = TableDeBase<TXiAnnulationCours>(FBaseXi);
    TServicesCoursLocaux services(&TableDeBase<TXiCours>(FBaseXi), &annulations,
                                  &TableDeBase<TXiRelationCoursRessource>(FBaseXi));
    for (uint32_t annulation : annulations.AnnulationsDeCause(cacAbsence, AAbsence))
      services.SupprimerAnnulation(annulation);
  }
};

// Overlapping absences of each resource, found and merged by the absence
// service; without it nothing is found.
class TVerificateurSuperpositionDAbsenceRessource final : public TVerificationTable {
 public:
  explicit TVerificateurSuperpositionDAbsenceRessource(TBaseXiMrv& ABase) : FBaseXi(ABase) {}
  const char* NomClasse() const override { return "TVerificateurSuperpositionDAbsenceRessource"; }

  void Tester(TOptionsVerificationArticle&, TRef<IErreur>& AErreur) override {
    FRessourcesEnErreurMemeMotif.clear();
    FRessourcesEnErreurMotifsDifferents.clear();
    AErreur.Reset();
    const TRef<IServiceCorrectionAbsenceRessource> service = ServiceCorrectionAbsences(FBaseXi);
    if (!service) return;
    for (TypeGenreRessource genre : {Professeur, Groupe, Classe, PartieDivision, Salle}) {
      TXiClientServeur_* table = FBaseXi.TableDeGenreRessource(genre);
      if (!table) continue;
      for (uint32_t ressource : table->ListeNumeros()) {
        bool differents = false;
        bool memes = false;
        service->TesterSuperpositions(genre, ressource, differents, memes, AErreur);
        if (differents) FRessourcesEnErreurMotifsDifferents.insert({genre, ressource});
        if (memes) FRessourcesEnErreurMemeMotif.insert({genre, ressource});
      }
    }
  }

  void Corriger(TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TRef<IServiceCorrectionAbsenceRessource> service = ServiceCorrectionAbsences(FBaseXi);
    std::set<std::pair<TypeGenreRessource, uint32_t>> ressources = FRessourcesEnErreurMemeMotif;
    ressources.insert(FRessourcesEnErreurMotifsDifferents.begin(),
                      FRessourcesEnErreurMotifsDifferents.end());
    for (const auto& ressource : ressources) {
      if (FRessourcesEnErreurMemeMotif.contains(ressource))
        CorrigerRessource(*service, ressource, true, AErreur);
      if (FRessourcesEnErreurMotifsDifferents.contains(ressource))
        CorrigerRessource(*service, ressource, false, AErreur);
    }
    AOptions.SetArret(true);
  }

 private:
  static const char* MotsDeGenre(TypeGenreRessource AGenre) {
    switch (AGenre) {
      case Professeur:
        return "du professeur";
      case Groupe:
        return "du groupe";
      case Classe:
        return "de la classe";
      case PartieDivision:
        return "de la partie de classe";
      case Salle:
        return "de la salle";
    }
    return "";
  }
  void CorrigerRessource(IServiceCorrectionAbsenceRessource& AService,
                         const std::pair<TypeGenreRessource, uint32_t>& ARessource, bool AMemeMotif,
                         TRef<IErreur>& AErreur) {
    const std::string motif = AMemeMotif ? "de même motif" : "de motifs différents";
    std::string message;
    try {
      bool corrige = false;
      AService.CorrigerSuperpositions(ARessource.first, ARessource.second, corrige, AMemeMotif);
      if (!corrige) return;
      message = "Correction de superpositions d'absences " + motif + " %s %s.";
    } catch (const Exception&) {
      message = "Correction impossible des superpositions d'absences " + motif + " %s %s.";
    }
    if (!AErreur) AErreur = Creer<TErreur>("**** CORRECTION SUPERPOSITION D'ABSENCES RESSOURCE");
    Creer<TErreur>(
        Formater(message, {MotsDeGenre(ARessource.first),
                           NomRessourceAbsente(FBaseXi, ARessource.first, ARessource.second)}))
        ->AttacherA(AErreur, "");
  }

  TBaseXiMrv& FBaseXi;
  // Ascending by kind, then number.
  std::set<std::pair<TypeGenreRessource, uint32_t>> FRessourcesEnErreurMemeMotif;
  std::set<std::pair<TypeGenreRessource, uint32_t>> FRessourcesEnErreurMotifsDifferents;
};

}  // namespace

TVerificateurAbsenceRessource_Base::TVerificateurAbsenceRessource_Base(TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiAbsenceRessource>(ABase)) {}

void TVerificateurAbsenceRessource_Base::AjouterVerificateurs() {
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroMotif"));
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroRessource"));
}

void TVerificateurAbsenceRessource::AjouterVerificateurs() {
  TVerificateurAbsenceRessource_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurDatesDAbsenceRessource>(FBaseXi));
  AjouterVerificationTable(std::make_unique<TVerificateurSuperpositionDAbsenceRessource>(FBaseXi));
}

void TVerificateurAbsenceRessource::VerifierSuperpositionsAbsencesRessource(
    TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) {
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurAbsenceRessource>(
      ABase, std::make_unique<TVerificateurSuperpositionDAbsenceRessource>(ABase), AErreurMere);
}

}  // namespace calvane
