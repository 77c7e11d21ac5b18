/*
 * Builds and reshapes the tree of folders inside a progression. Folder rows carry the title and
 * the rank, while father links live in their own table and are written through
 * IServiceRelationDossierProgression, so a change of place has to update both. Contents and
 * homework are made, copied and deleted through their own services, which leaves only the tree to
 * this code. Compound operations run in EnTransaction and call the simple ones (Creer,
 * ModifierOrdre, Supprimer) from inside it, so transactions nest. An operation that takes a folder
 * out of the top level then calls RenumeroterDepuis with the rank it held.
 */
#include "services/cahierdetexte/ImplServiceMrv_DossierProgression.h"

#include <functional>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgressionElement.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cahierdetexte/OptionsCahierDeTexte.h"
#include "services/cahierdetexte/OrdreProgression.h"
#include "services/cahierdetexte/ServiceMrv_ContenuDeCours.h"
#include "services/cahierdetexte/ServiceMrv_RelationDossierProgression.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/cahierdetexte/ServiceTravailAFaire.h"

namespace calvane {

// The table is looked up from the base at each call, so the service keeps no table pointer of its
// own.
TXiDossierProgression& TServiceDossierProgression::Dossiers() const {
  return TableDeBase<TXiDossierProgression>(Base());
}
TXiRelationDossierProgression& TServiceDossierProgression::Relations() const {
  return TableDeBase<TXiRelationDossierProgression>(Base());
}

// The table proposes the top folders and the father link decides: a folder that has a link is
// dropped even if the table lists it. Reordering and gap closing both work on this list, so a
// folder just linked under a father no longer takes part in them.
std::vector<uint32_t> TServiceDossierProgression::DossiersRacines(uint32_t AProgression) {
  std::vector<uint32_t> racines;
  for (const uint32_t dossier : Dossiers().DossiersRacines(AProgression))
    if (Relations().RelationDeFils(dossier) == 0) racines.push_back(dossier);
  return racines;
}

// The row is stored with the rank the caller gave it, and no father link is made here. A row meant
// as a sub-folder needs its link created separately.
void TServiceDossierProgression::CreerSurModele(TypeDossierProgression& ADossierProgression,
                                                uint32_t& ANumeroCree) {
  ANumeroCree = Dossiers().Creer(ADossierProgression);
}

// No other folder is shifted to make room for AOrdre. Callers in this class pass 0 for a
// sub-folder and work out the rank themselves for a top folder.
void TServiceDossierProgression::Creer(uint32_t ANumeroProgression, const std::string& ATitre,
                                       int32_t AOrdre, uint32_t& ANumeroCree) {
  TypeDossierProgression dossier = Dossiers().NouvelArticle();
  dossier.NumeroProgression = ANumeroProgression;
  dossier.Titre = ATitre;
  dossier.Ordre = AOrdre;
  ANumeroCree = Dossiers().Creer(dossier);
}

void TServiceDossierProgression::CreerDePere(uint32_t ANumeroProgression, const std::string& ATitre,
                                             uint32_t ANumeroDossierPere, uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    // The father is checked before anything is written. The folder then has to come before the
    // link, which needs its number.
    Dossiers().VerifierArticleExiste(ANumeroDossierPere, false);
    Creer(ANumeroProgression, ATitre, 0, ANumeroCree);
    uint32_t lien = 0;
    ServiceDe<IServiceRelationDossierProgression>(*this)->Creer(ANumeroDossierPere, ANumeroCree,
                                                                lien);
    return {};
  });
}

void TServiceDossierProgression::CreerParDefaut(uint32_t ANumeroProgression,
                                                uint32_t ANumeroProfesseur) {
  // A missing options object counts as homework switched off: only the contents are made.
  const IOptionsCahierDeTexte* options = OptionsCahierDeTexte();
  const bool avecTravaux = options && options->ActiverLaGestionDesTAFsDansLesProgressions();
  EnTransaction([&]() -> TRef<IResultat> {
    for (const char* rang : {"1", "2"}) {
      uint32_t dossier = 0;
      // The maximum is read again for each folder, so the second one counts the first: if the
      // highest rank was 3, the two get 4 and 5. Their titles are still "Dossier 1" and "Dossier
      // 2".
      Creer(ANumeroProgression, std::string("Dossier ") + rang,
            Dossiers().OrdreMaximum(ANumeroProgression) + 1, dossier);
      if (dossier == 0) continue;
      uint32_t cree = 0;
      ServiceDe<IServiceContenuDeCours>(*this)->CreerDeDossierProgression(
          dossier, ANumeroProfesseur, std::string("Contenu ") + rang, cree);
      if (!avecTravaux) continue;
      const TRef<IServiceTravailAFaire> travaux = ServiceDe<IServiceTravailAFaire>(*this);
      // The second folder, for instance, gets "Leçon 2" to learn and "Devoir 2" to do. The
      // variable cree held the content's number until now; each creation overwrites it, and
      // ModifierLibelle relies on it being the item just made.
      for (const auto& [genre, texte] : {std::pair{G1_AApprendre, std::string("Leçon ") + rang},
                                         std::pair{G2_AFaire, std::string("Devoir ") + rang}}) {
        travaux->CreerDeDossierProgression(dossier, ANumeroProfesseur, genre, texte, cree);
        travaux->ModifierLibelle(cree, texte);
      }
    }
    return {};
  });
}

// Copies the folder row, then its sub-folders by recursion, then its own elements. A father number
// of 0 asks for a top folder. Each level of the recursion has its own result variable, so
// ANumeroCree ends as the number of the outermost copy.
void TServiceDossierProgression::CopierSurProgression(
    uint32_t ANumeroDossier, uint32_t ANumeroDossierPere, uint32_t ANumeroProgression,
    uint32_t ANumeroProfesseur, int32_t ADecalageOrdre, uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    TypeDossierProgression dossier;
    Dossiers().LireArticle(ANumeroDossier, dossier);
    // The offset counts only for a top folder: a source of rank 2 copied with an offset of 3 gets
    // rank 5. Under a father it is ignored, because CreerDePere writes rank 0.
    if (ANumeroDossierPere != 0)
      CreerDePere(ANumeroProgression, dossier.Titre, ANumeroDossierPere, ANumeroCree);
    else
      Creer(ANumeroProgression, dossier.Titre, ADecalageOrdre + dossier.Ordre, ANumeroCree);
    // Without a new folder there is nothing to hang the sub-folders and elements on.
    if (ANumeroCree == 0) return {};
    for (const uint32_t fils : Relations().DossiersFils(ANumeroDossier)) {
      uint32_t copie = 0;
      // The new folder is passed as father, so the copied sub-folders keep the shape of the source
      // tree instead of hanging under the original.
      CopierSurProgression(fils, ANumeroCree, ANumeroProgression, ANumeroProfesseur, 0, copie);
    }
    auto& elements = TableDeBase<TXiRelationDossierProgressionElement>(Base());
    for (const uint32_t lien : elements.RelationsDeDossier(ANumeroDossier)) {
      const TypeRelationDossierProgressionElement& element = elements.Donnees(lien);
      uint32_t copie = 0;
      // Whatever is not a course content is handled as homework, so a further kind of element
      // would need its own branch here.
      if (element.GenreElementCDT == tGECDT_ContenuDeCours)
        ServiceDe<IServiceContenuDeCours>(*this)->CopierSurDossierProgression(
            element.NumeroElementCDT, ANumeroCree, ANumeroProfesseur, copie);
      else
        ServiceDe<IServiceTravailAFaire>(*this)->CopierSurDossierProgression(
            element.NumeroElementCDT, ANumeroCree, ANumeroProfesseur, copie);
    }
    return {};
  });
}

void TServiceDossierProgression::ModifierTitre(uint32_t ANumeroDossierProgression,
                                               const std::string& ATitre) {
  ModifierChampService(
      *this, Dossiers(), ANumeroDossierProgression,
      [&](TypeDossierProgression& ADossier) { ADossier.Titre = ATitre; }, true);
}

// With AGestionContinuiteOrdre false, only this row is written. That is the form used by the
// operations that look after the other ranks themselves. With true, the change is worked out over
// all the top folders of the same progression.
void TServiceDossierProgression::ModifierOrdre(uint32_t ANumeroDossierProgression, int32_t AOrdre,
                                               bool AGestionContinuiteOrdre) {
  EnTransaction([&]() -> TRef<IResultat> {
    VerifierArticleModifiable(*this, Dossiers(), ANumeroDossierProgression);
    const TypeDossierProgression dossier = Dossiers().Donnees(ANumeroDossierProgression);
    // An unchanged rank stops here, after the check that the folder may be modified, and no row is
    // written.
    if (dossier.Ordre == AOrdre) return {};
    if (!AGestionContinuiteOrdre)
      ModifierChampService(*this, Dossiers(), ANumeroDossierProgression,
                           [&](TypeDossierProgression& ALigne) { ALigne.Ordre = AOrdre; });
    else
      ReordonnerAvecContinuite(DossiersRacines(dossier.NumeroProgression),
                               ANumeroDossierProgression, AOrdre,
                               [&](uint32_t ADossier, int32_t AOrdreDossier) {
                                 // Passing false is what ends the recursion: with true, each rank
                                 // written by the reordering would start another reordering.
                                 ModifierOrdre(ADossier, AOrdreDossier, false);
                               });
    return {};
  });
}

// To be called once the folder that held AOrdre has left the top level, since the list is read
// here and would otherwise still contain it. With ranks 1 to 4, if the folder of rank 2 leaves,
// the call with AOrdre 2 turns 3 and 4 into 2 and 3.
void TServiceDossierProgression::RenumeroterDepuis(uint32_t AProgression, int32_t AOrdre) {
  EnTransaction([&]() -> TRef<IResultat> {
    FermerTrouOrdre(
        DossiersRacines(AProgression), AOrdre,
        [&](uint32_t ADossier) { return Dossiers().Ordre(ADossier); },
        [&](uint32_t ADossier, int32_t AOrdreDossier) {
          ModifierOrdre(ADossier, AOrdreDossier, false);
        });
    return {};
  });
}

void TServiceDossierProgression::ConvertirDeSousDossierEnDossier(
    uint32_t ANumeroDossierProgression) {
  EnTransaction([&]() -> TRef<IResultat> {
    VerifierArticleModifiable(*this, Dossiers(), ANumeroDossierProgression);
    const uint32_t lien = Relations().RelationDeFils(ANumeroDossierProgression);
    // No father link means that the folder is already at the top, so it keeps its rank.
    if (lien == 0) return {};
    ServiceDe<IServiceRelationDossierProgression>(*this)->Supprimer(lien);
    // The folder goes last: if the highest rank is 4, it gets 5. The sub-folders left under the
    // old father need no renumbering, because they all have rank 0.
    ModifierOrdre(
        ANumeroDossierProgression,
        Dossiers().OrdreMaximum(Dossiers().NumeroProgression(ANumeroDossierProgression)) + 1,
        false);
    return {};
  });
}

void TServiceDossierProgression::ConvertirDeDossierEnSousDossier(uint32_t ANumeroDossierProgression,
                                                                 uint32_t ANumeroDossierPere) {
  EnTransaction([&]() -> TRef<IResultat> {
    VerifierArticleModifiable(*this, Dossiers(), ANumeroDossierProgression);
    Dossiers().VerifierArticleExiste(ANumeroDossierPere, false);
    // A folder that already has a father stays where it is: this method does not move a sub-folder
    // from one father to another.
    if (Relations().RelationDeFils(ANumeroDossierProgression) != 0) return {};
    // This is a copy, taken before the rank is set to 0, because RenumeroterDepuis needs the old
    // rank to know where the gap opened.
    const TypeDossierProgression dossier = Dossiers().Donnees(ANumeroDossierProgression);
    uint32_t lien = 0;
    ServiceDe<IServiceRelationDossierProgression>(*this)->Creer(ANumeroDossierPere,
                                                                ANumeroDossierProgression, lien);
    // The order of the steps counts. The link has taken the folder out of the list of top folders
    // and this line resets its rank; only then can the others close up.
    ModifierOrdre(ANumeroDossierProgression, 0, false);
    RenumeroterDepuis(dossier.NumeroProgression, dossier.Ordre);
    return {};
  });
}

void TServiceDossierProgression::Supprimer(uint32_t ANumeroDossierProgression,
                                           bool ASuppressionFichierExterne) {
  VerifierArticleSupprimable(*this, Dossiers(), ANumeroDossierProgression);
  EnTransaction([&]() -> TRef<IResultat> {
    // What the last step needs is read first: the progression, the rank and whether this was a top
    // folder. The row and its links are gone by the time of the renumbering.
    const TypeDossierProgression dossier = Dossiers().Donnees(ANumeroDossierProgression);
    const bool racine = Relations().RelationDeFils(ANumeroDossierProgression) == 0;
    auto& elements = TableDeBase<TXiRelationDossierProgressionElement>(Base());
    // Both lists are taken before any element is deleted, so deleting the contents cannot disturb
    // the list of homework still to go.
    const std::vector<uint32_t> contenus = elements.ContenusDeDossier(ANumeroDossierProgression);
    const std::vector<uint32_t> travaux = elements.TravauxDeDossier(ANumeroDossierProgression);
    if (!contenus.empty())
      ServiceDe<IServiceContenuDeCours>(*this)->SupprimerTableau(
          contenus, ASuppressionFichierExterne, OOT_AnnulerSiErreur);
    if (!travaux.empty())
      ServiceDe<IServiceTravailAFaire>(*this)->SupprimerTableau(travaux, ASuppressionFichierExterne,
                                                                OOT_AnnulerSiErreur);
    // The sub-folders go while their link to this folder still stands. Each recursive call
    // therefore finds that it is not at the top and renumbers nothing, and it removes that link
    // itself among its father links.
    for (const uint32_t fils : Relations().DossiersFils(ANumeroDossierProgression))
      Supprimer(fils, ASuppressionFichierExterne);
    const std::vector<uint32_t> peres = Relations().RelationsDeFils(ANumeroDossierProgression);
    if (!peres.empty())
      ServiceDe<IServiceRelationDossierProgression>(*this)->SupprimerTableau(peres,
                                                                             OOT_AnnulerSiErreur);
    Dossiers().Supprimer(ANumeroDossierProgression);
    if (racine) RenumeroterDepuis(dossier.NumeroProgression, dossier.Ordre);
    return {};
  });
}

// Each number goes through Supprimer, so elements, sub-folders and ranks are treated as in a
// single deletion, and the ranks close up after each top folder.
TRef<IResultat> TServiceDossierProgression::SupprimerTableau(
    const std::vector<uint32_t>& ATableauDossiersProgression, bool ASuppressionFichierExterne,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(
      ATableauDossiersProgression, AOption, Dossiers(),
      [&](uint32_t ANumero) { Supprimer(ANumero, ASuppressionFichierExterne); });
}

std::vector<TStringMatiereProgramme> TServiceDossierProgression::ListeMatieres(
    uint32_t ANumeroNiveau) {
  return ListeMatieresDe(
      TProgrammesOfficiels::LireFichier(TProgrammesOfficiels::FichierParDefaut()), ANumeroNiveau);
}

std::vector<std::string> TServiceDossierProgression::ListeNiveaux() {
  return ListeNiveauxDe(
      TProgrammesOfficiels::LireFichier(TProgrammesOfficiels::FichierParDefaut()));
}

void TServiceDossierProgression::AjouterProgramme(uint32_t ANumeroProgression,
                                                  uint32_t ANumeroProfesseur,
                                                  uint32_t ANumeroNiveau,
                                                  const std::string& AStrMatiereXML) {
  AjouterProgrammeDe(TProgrammesOfficiels::LireFichier(TProgrammesOfficiels::FichierParDefaut()),
                     ANumeroProgression, ANumeroProfesseur, ANumeroNiveau, AStrMatiereXML);
}

std::vector<TStringMatiereProgramme> TServiceDossierProgression::ListeMatieresDe(
    const TProgrammesOfficiels& AProgrammes, uint32_t ANumeroNiveau) {
  std::vector<TStringMatiereProgramme> matieres;
  auto& niveaux = TableDeBase<TXiNiveau>(Base());
  // An unknown level gives an empty list, as does a level whose label the curricula do not have.
  // The label is the only bridge between the two sides, so relabelling a level in the base can cut
  // it off from its curriculum.
  if (!niveaux.ArticleExiste(ANumeroNiveau)) return matieres;
  if (const TypeNiveauProgramme* niveau =
          AProgrammes.Niveau(niveaux.Donnees(ANumeroNiveau).Libelle))
    for (const TypeMatiereProgramme& matiere : niveau->Matieres)
      matieres.push_back({matiere.Libelle, matiere.TitreProgramme, matiere.Filiere});
  return matieres;
}

// Keeps the levels known to both sides, in the order of the curricula: if these hold A, B and C
// and the base knows only C and A, the result is A, C.
std::vector<std::string> TServiceDossierProgression::ListeNiveauxDe(
    const TProgrammesOfficiels& AProgrammes) {
  std::vector<std::string> libelles;
  auto& niveaux = TableDeBase<TXiNiveau>(Base());
  for (const TypeNiveauProgramme& niveau : AProgrammes.Niveaux())
    if (niveaux.NiveauDeLibelle(niveau.Libelle) != 0) libelles.push_back(niveau.Libelle);
  return libelles;
}

void TServiceDossierProgression::AjouterProgrammeDe(const TProgrammesOfficiels& AProgrammes,
                                                    uint32_t ANumeroProgression,
                                                    uint32_t ANumeroProfesseur,
                                                    uint32_t ANumeroNiveau,
                                                    const std::string& AStrMatiereXML) {
  auto& niveaux = TableDeBase<TXiNiveau>(Base());
  if (!TableDeBase<TXiProgression>(Base()).ArticleExiste(ANumeroProgression) ||
      !niveaux.ArticleExiste(ANumeroNiveau))
    return;
  // The labels are compared as they stand: the caller's text never becomes a query.
  const TypeMatiereProgramme* matiere =
      AProgrammes.Matiere(niveaux.Donnees(ANumeroNiveau).Libelle, AStrMatiereXML);
  // Like an unknown progression or level above, an unknown subject ends the call silently, before
  // the transaction starts and with nothing written.
  if (!matiere) return;
  EnTransaction([&]() -> TRef<IResultat> {
    const TRef<IServiceRelationDossierProgression> liens =
        ServiceDe<IServiceRelationDossierProgression>(*this);
    const TRef<IServiceContenuDeCours> contenus = ServiceDe<IServiceContenuDeCours>(*this);
    // Takes the same two steps as CreerDePere but without the check on the father, which was
    // itself created earlier in this transaction.
    auto sousDossier = [&](uint32_t APere, const std::string& ATitre) {
      uint32_t dossier = 0, lien = 0;
      Creer(ANumeroProgression, ATitre, 0, dossier);
      liens->Creer(APere, dossier, lien);
      return dossier;
    };
    // The description is written in a second step because ModifierLibelle needs the number of the
    // new content. A node without one keeps what it was created with.
    auto contenu = [&](uint32_t ADossier, const TypeNoeudProgramme& ANoeud) {
      uint32_t cree = 0;
      contenus->CreerDeDossierProgression(ADossier, ANumeroProfesseur, ANoeud.Libelle, cree);
      if (ANoeud.AvecDescriptif)
        contenus->ModifierLibelle(cree, TProgrammesOfficiels::TexteDescriptif(ANoeud.Descriptif));
    };
    uint32_t racine = 0;
    Creer(ANumeroProgression, matiere->TitreProgramme,
          Dossiers().OrdreMaximum(ANumeroProgression) + 1, racine);
    for (const TypeNoeudProgramme& a : matiere->Elements) {
      const uint32_t dossierA = sousDossier(racine, a.Libelle);
      for (const TypeNoeudProgramme& b : a.Fils) {
        // An unnamed second level makes no folder of its own: what it holds goes straight into the
        // folder above.
        const uint32_t dossierB = b.Libelle.empty() ? dossierA : sousDossier(dossierA, b.Libelle);
        for (const TypeNoeudProgramme& c : b.Fils) {
          // Folders stop at the second level. A node without children becomes a content; otherwise
          // its children become the contents and its own label is not written. For example, an
          // unnamed b whose only c has two children gives two contents directly in dossierA.
          if (c.Fils.empty()) {
            contenu(dossierB, c);
            continue;
          }
          for (const TypeNoeudProgramme& d : c.Fils) contenu(dossierB, d);
        }
      }
    }
    return {};
  });
}

// Tells the invocation proxy which parameters hold row numbers, and of which table. Methods and
// parameters are named by strings that the compiler cannot check, so a name changed in the
// interface has to be changed here too.
void TServiceDossierProgression::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceDossierProgression>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TRuzBase& image = RuzBase();
  // Taken as a pointer, unlike Dossiers(), since this table may be absent from the base.
  auto* progressions = TableDeBaseSiPresente<TXiProgression>(Base());
  for (const char* methode : {"CreerSurModele", "Creer", "CreerDePere", "CopierSurProgression"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", image, &Dossiers());
  for (const char* methode :
       {"Creer", "CreerDePere", "CreerParDefaut", "CopierSurProgression", "AjouterProgramme"})
    DeclarerNumeroArticleService(description, methode, "ANumeroProgression", image, progressions);
  for (const char* methode :
       {"CreerDePere", "CopierSurProgression", "ConvertirDeDossierEnSousDossier"})
    DeclarerNumeroArticleService(description, methode, "ANumeroDossierPere", image, &Dossiers());
  DeclarerNumeroArticleService(description, "CopierSurProgression", "ANumeroDossier", image,
                               &Dossiers());
  for (const char* methode : {"ModifierTitre", "ModifierOrdre", "ConvertirDeSousDossierEnDossier",
                              "ConvertirDeDossierEnSousDossier", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroDossierProgression", image,
                                 &Dossiers());
  // The ".Elements" suffix points at the numbers inside the array, not at the array parameter
  // itself.
  DeclarerNumeroArticleService(description, "SupprimerTableau",
                               "ATableauDossiersProgression.Elements", image, &Dossiers());
  auto* professeurs = TableDeBaseSiPresente<TXiProfesseur>(Base());
  for (const char* methode : {"CreerParDefaut", "CopierSurProgression", "AjouterProgramme"})
    DeclarerNumeroArticleService(description, methode, "ANumeroProfesseur", image, professeurs);
  auto* niveaux = TableDeBaseSiPresente<TXiNiveau>(Base());
  for (const char* methode : {"ListeMatieres", "AjouterProgramme"})
    DeclarerNumeroArticleService(description, methode, "ANumeroNiveau", image, niveaux);
  // Here the parameter is a whole row, not a number, hence the different declaration.
  DeclarerArticleService(description, "CreerSurModele", "ADossierProgression", image, &Dossiers());
}

}  // namespace calvane
