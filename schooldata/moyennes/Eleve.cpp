/*
 * Answers about one pupil through the tables' current rows. Most texts are written for the current
 * pupil, and the form naming a pupil moves the current row to him under a guard, runs the first
 * form and lets the guard put the caller's row back. The lists and the class's count come from
 * walks that make a service or a pupil current, then call a lambda that reads it there and returns
 * false to let the walk go on. The forms that take no number need the current pupil, or the
 * current class, set beforehand.
 */
#include "schooldata/moyennes/Eleve.h"

#include <cmath>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/moyennes/GardeLignesCourantes.h"
#include "schooldata/moyennes/IterateursBase.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "schooldata/visu/RequetesVisu_Classe.h"
#include "schooldata/visu/RequetesVisu_Eleve.h"
#include "schooldata/visu/RequetesVisu_Etablissement.h"

namespace calvane {

namespace {

uint32_t EleveCourant(TBaseXi& ABase) {
  return TableDeBase<TXiEleve>(ABase).Courant().NumeroArticleCourant();
}

// The current pupil's text through the pupil formatter; empty on a base without it.
template <class F>
std::string TexteVisuEleve(TBaseXi& ABase, F ATexte) {
  const auto* visu = RequetesDeBaseMrv<TRequetesVisuEleve>(ABase);
  const uint32_t eleve = EleveCourant(ABase);
  // The row is checked before the formatter sees its number, so a current pupil that doesn't exist
  // gives an empty text, and ATexte needs no check of its own.
  if (!visu || !TableDeBase<TXiEleve>(ABase).ArticleExiste(eleve)) return {};
  return ATexte(*visu, eleve);
}

// The text of the pupil made current for the call; empty for a missing pupil.
template <class F>
std::string TexteDeLEleve(TBaseXi& ABase, uint32_t AEleve, F ATexte) {
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  // The guard saves the caller's row before Acceder moves it, and so restores it on both returns.
  // ATexte builds its string while AEleve is still current, ahead of the guard's end.
  TGardeLignesCourantes garde(eleves);
  if (!eleves.Courant().Acceder(AEleve)) return {};
  return ATexte();
}

}  // namespace

std::vector<uint32_t> TEleve::ListeNumeroServicesPeresEleve(TBaseXi& ABase, uint32_t AEleve,
                                                            TDateTime AJusquA, TDateTime ADepuis) {
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  auto& services = TableDeBase<TXiService>(ABase);
  std::vector<uint32_t> peres;
  // No guard is taken here: the move to this pupil isn't undone for the caller.
  if (!eleves.Courant().Acceder(AEleve)) return peres;
  PourChaqueServiceDeLEleve(
      ABase,
      [&](TBaseXi&, void*) {
        const uint32_t service = services.Courant().NumeroArticleCourant();
        if (services.EstUnServiceDeMatiere(service) && services.Donnees(service).Visible)
          peres.push_back(service);
        return false;
      },
      nullptr, false, AJusquA, ADepuis);
  return peres;
}

std::vector<uint32_t> TEleve::ListeServicesDansLaMatiereNumeroPourEleveNumero(TBaseXi& ABase,
                                                                              uint32_t AMatiere,
                                                                              uint32_t AEleve) {
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  auto& services = TableDeBase<TXiService>(ABase);
  const auto& annee = ParametresDeBase<TParametresAnnee>(ABase);
  std::vector<uint32_t> liste;
  TGardeLignesCourantes garde(eleves);
  if (!eleves.Courant().Acceder(AEleve)) return liste;
  // The year's last date is passed before its first, because the walk takes the end of the span
  // ahead of its start.
  PourChaqueServiceDeLEleve(
      ABase,
      [&](TBaseXi&, void*) {
        const uint32_t service = services.Courant().NumeroArticleCourant();
        // A sub-subject service's number names a sub-subject, not a subject.
        const TypeService& ligne = services.Donnees(service);
        if (ligne.GenreService == GS_Matiere && ligne.NumeroMatiere == AMatiere)
          liste.push_back(service);
        return false;
      },
      nullptr, false, annee.GetDerniereDate(), annee.GetPremiereDate());
  return liste;
}

std::string TEleve::StrNom(TBaseXi& ABase, int32_t AMode) {
  return TexteVisuEleve(ABase, [&](const TRequetesVisuEleve& AVisu, uint32_t AEleve) {
    return AVisu.Nom(AEleve, AMode);
  });
}

std::string TEleve::StrNom(TBaseXi& ABase, uint32_t AEleve, int32_t AMode) {
  return TexteDeLEleve(ABase, AEleve, [&] { return StrNom(ABase, AMode); });
}

std::string TEleve::StrClasse(TBaseXi& ABase, TDateTime ADepuis, TDateTime AJusquA) {
  auto* requetes = RequetesDeBaseMrv<TRequetesEleve>(ABase);
  const auto* classes = RequetesDeBaseMrv<TRequetesVisuClasse>(ABase);
  if (!requetes || !classes) return {};
  const uint32_t classe = requetes->ClasseDEleve(EleveCourant(ABase), ADepuis, AJusquA);
  // Class number 0 means that he has no class over the dates.
  return classe != 0 ? classes->NomClasse(classe) : std::string();
}

std::string TEleve::StrClasse(TBaseXi& ABase, uint32_t AEleve, TDateTime ADepuis,
                              TDateTime AJusquA) {
  return TexteDeLEleve(ABase, AEleve, [&] { return StrClasse(ABase, ADepuis, AJusquA); });
}

std::string TEleve::StrVille(TBaseXi& ABase) {
  return TexteVisuEleve(
      ABase, [](const TRequetesVisuEleve& AVisu, uint32_t AEleve) { return AVisu.Ville(AEleve); });
}

std::string TEleve::StrVille(TBaseXi& ABase, uint32_t AEleve) {
  return TexteDeLEleve(ABase, AEleve, [&] { return StrVille(ABase); });
}

std::string TEleve::StrLibelleMEF(TBaseXi& ABase) {
  return TexteVisuEleve(ABase, [](const TRequetesVisuEleve& AVisu, uint32_t AEleve) {
    return AVisu.LibelleMEF(AEleve, false);
  });
}

std::string TEleve::StrLibelleMEF(TBaseXi& ABase, uint32_t AEleve) {
  return TexteDeLEleve(ABase, AEleve, [&] { return StrLibelleMEF(ABase); });
}

std::string TEleve::StrEtablissementOrigine(TBaseXi& ABase, bool AAvecRNE, bool AAvecVille) {
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  const auto* etablissements = RequetesDeBaseMrv<TRequetesVisuEtablissement>(ABase);
  const uint32_t eleve = EleveCourant(ABase);
  if (!etablissements || !eleves.ArticleExiste(eleve)) return {};
  // An origin of 0 means that none is recorded, and is tested so that the formatter isn't asked
  // for establishment 0.
  const uint32_t origine = eleves.Donnees(eleve).NumeroDernierEtablissement;
  return origine != 0 ? etablissements->NomComplet(origine, AAvecRNE, AAvecVille) : std::string();
}

std::string TEleve::StrEtablissementOrigine(TBaseXi& ABase, uint32_t AEleve, bool AAvecRNE,
                                            bool AAvecVille) {
  return TexteDeLEleve(ABase, AEleve,
                       [&] { return StrEtablissementOrigine(ABase, AAvecRNE, AAvecVille); });
}

// Read from the row itself, so the number is given even on a base without the pupil formatter.
std::string TEleve::StrNumeroNational(TBaseXi& ABase) {
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  const uint32_t eleve = EleveCourant(ABase);
  return eleves.ArticleExiste(eleve) ? eleves.Donnees(eleve).NumeroNational.str() : std::string();
}

std::string TEleve::StrNumeroNational(TBaseXi& ABase, uint32_t AEleve) {
  return TexteDeLEleve(ABase, AEleve, [&] { return StrNumeroNational(ABase); });
}

std::string TEleve::StrDateNaissance(TBaseXi& ABase) {
  return TexteVisuEleve(ABase, [](const TRequetesVisuEleve& AVisu, uint32_t AEleve) {
    return AVisu.DateNaissance(AEleve);
  });
}

std::string TEleve::StrDateNaissance(TBaseXi& ABase, uint32_t AEleve) {
  return TexteDeLEleve(ABase, AEleve, [&] { return StrDateNaissance(ABase); });
}

// With no form for the current pupil to call, the outer helper makes AEleve current and the inner
// one reads him back as AEleveCourant.
std::string TEleve::StrRegime(TBaseXi& ABase, uint32_t AEleve) {
  return TexteDeLEleve(ABase, AEleve, [&] {
    return TexteVisuEleve(ABase, [](const TRequetesVisuEleve& AVisu, uint32_t AEleveCourant) {
      return AVisu.Regime(AEleveCourant);
    });
  });
}

int32_t NombreSanctionsEleve(TBaseXi& ABase, TDateTime ADepuis, TDateTime AJusquA) {
  auto& sanctions = TableDeBase<TXiSanction>(ABase);
  const uint32_t eleve = TableDeBase<TXiEleve>(ABase).Courant().NumeroArticleCourant();
  // A TDateTime counts days, with the time of day as its fraction, so the floors compare whole
  // days. For a span from 45000.6 to 45002.2, sanctions at 45000.3 and 45002.9 both count, as days
  // 45000 and 45002; without the floors both would be missed.
  const TDateTime depuis = std::floor(ADepuis), jusqua = std::floor(AJusquA);
  int32_t nombre = 0;
  for (const uint32_t sanction : sanctions.SanctionsDEleve(eleve)) {
    const TDateTime jour = std::floor(sanctions.Donnees(sanction).DateDemande);
    if (depuis <= jour && jour <= jusqua) ++nombre;
  }
  return nombre;
}

int32_t NombreSanctionsClasse(TBaseXi& ABase, TDateTime ADepuis, TDateTime AJusquA) {
  int32_t nombre = 0;
  // The walk makes each pupil current before the lambda runs, which is where NombreSanctionsEleve
  // finds him. Sanctions are summed, not pupils: two pupils with 2 and 3 give 5.
  PourChaqueEleveDeClasse(
      ABase,
      [&](TBaseXi& ABaseEleve, void*) {
        nombre += NombreSanctionsEleve(ABaseEleve, ADepuis, AJusquA);
        return false;
      },
      nullptr, false, AJusquA, ADepuis);
  return nombre;
}

// The signature is the one the walks call. ADonnees must point to a TypeEnsembleCardinal, since
// the cast from void* checks nothing, and the set must outlive the walk.
bool AjouterEleveCourant(TBaseXi& ABase, void* ADonnees) {
  static_cast<TypeEnsembleCardinal*>(ADonnees)->Add(
      TableDeBase<TXiEleve>(ABase).Courant().NumeroArticleCourant());
  return false;
}

}  // namespace calvane
