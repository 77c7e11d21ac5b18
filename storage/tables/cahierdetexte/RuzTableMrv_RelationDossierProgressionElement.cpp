#include "storage/tables/cahierdetexte/RuzTableMrv_RelationDossierProgressionElement.h"

#include <array>

#include "foundation/erreurs/ChainageErreurs.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProgressionProfesseur.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSElementCDTInexistantDossier{
    "RuzTableMrv_RelationDossierProgressionElement_SElementInexistant", 97004,
    "ElementCDT inexistant"};
constexpr TChaineRessource kSProfesseurProprietaireInexistant{
    "RuzTableMrv_RelationDossierProgressionElement_SProprietaireInexistant", 97005,
    "Professeur propriétaire d'élement de progression inexistant"};
constexpr TChaineRessource kSLectureElementProgression{
    "RuzTableMrv_RelationDossierProgressionElement_SLecture", 97006,
    "Erreur conversion déserialisation %s"};

constexpr int64_t kDernierGenreElementDossier = tGECDT_TravailAFaire;

}  // namespace

uint32_t ProfesseurProprietaireDeDossier(const TRuzBaseMrv& ABase, uint32_t ANumeroDossier) {
  const auto* dossiers =
      dynamic_cast<const TXiDossierProgression*>(ABase.TableDeClasse<TXiDossierProgression>());
  const auto* liens = dynamic_cast<const TXiRelationProgressionProfesseur*>(
      ABase.TableDeClasse<TXiRelationProgressionProfesseur>());
  if (!dossiers || !liens || !dossiers->ArticleExiste(ANumeroDossier)) return 0;
  const std::vector<uint32_t> proprietaires =
      liens->Proprietaires(dossiers->Donnees(ANumeroDossier).NumeroProgression);
  return proprietaires.empty() ? 0 : proprietaires.front();
}

void TRuzRelationDossierProgressionElement::RuzVersArticle(
    const TypeRuzRelationDossierProgressionElement& ARuz,
    TypeRelationDossierProgressionElement& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroDossierProgression = IdentVersNumero(base.TableDeClasse<TXiDossierProgression>(),
                                                      ARuz.IdentDossierProgression, true, AErreur);
  AArticle.GenreElementCDT = ARuz.GenreElementCDT;
  AArticle.NumeroElementCDT = IdentVersNumeroSelonGenre(
      &InfoType<TypeGenreElementCDT>(), ARuz.GenreElementCDT, kDernierGenreElementDossier,
      ARuz.IdentElementCDT, ChaineRessource(kSElementCDTInexistantDossier), AErreur);
  AArticle.Ordre = ARuz.Ordre;
  AArticle.EstPublic = ARuz.EstPublic;
  AArticle.NumeroProfesseur =
      IdentVersNumero(base.TableDeClasse<TXiProfesseur>(), ARuz.IdentProfesseur, true, AErreur);
}

void TRuzRelationDossierProgressionElement::ArticleVersRuz(
    const TypeRelationDossierProgressionElement& AArticle,
    TypeRuzRelationDossierProgressionElement& ARuz, uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentDossierProgression = NumeroVersIdent(base.TableDeClasse<TXiDossierProgression>(),
                                                 AArticle.NumeroDossierProgression, true, AErreur);
  ARuz.GenreElementCDT = AArticle.GenreElementCDT;
  ARuz.IdentElementCDT = NumeroVersIdentSelonGenre(
      &InfoType<TypeGenreElementCDT>(), AArticle.GenreElementCDT, kDernierGenreElementDossier,
      AArticle.NumeroElementCDT, ChaineRessource(kSElementCDTInexistantDossier), AErreur);
  ARuz.Ordre = AArticle.Ordre;
  ARuz.EstPublic = AArticle.EstPublic;
  ARuz.IdentProfesseur = NumeroVersIdent(base.TableDeClasse<TXiProfesseur>(),
                                         AArticle.NumeroProfesseur, true, AErreur);
}

void TRuzRelationDossierProgressionElementAvant23::RuzVersArticle(
    const TypeRuzRelationDossierProgressionElementAvant23& ARuz,
    TypeRelationDossierProgressionElement& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroDossierProgression = IdentVersNumero(base.TableDeClasse<TXiDossierProgression>(),
                                                      ARuz.IdentDossierProgression, true, AErreur);
  AArticle.GenreElementCDT = ARuz.GenreElementCDT;
  AArticle.NumeroElementCDT = IdentVersNumeroSelonGenre(
      &InfoType<TypeGenreElementCDT>(), ARuz.GenreElementCDT, kDernierGenreElementDossier,
      ARuz.IdentElementCDT, ChaineRessource(kSElementCDTInexistantDossier), AErreur);
  AArticle.Ordre = ARuz.Ordre;
  AArticle.EstPublic = ARuz.EstPublic;
  AArticle.NumeroProfesseur =
      ProfesseurProprietaireDeDossier(base, AArticle.NumeroDossierProgression);
  // The progressions' teachers may not be read yet: the converter gives the
  // teacher once they are, and the row is loaded meanwhile.
  if (AArticle.NumeroProfesseur == 0)
    AjouterErreurFormat(
        calvane::Creer<TErreur>(ChaineRessource(kSProfesseurProprietaireInexistant)), AErreur,
        ChaineRessource(kSLectureElementProgression), {std::string(Table()->Classe().Nom)});
}

void TConvertisseurRelationDossierProgressionElementAvant23::Executer(const TClasse* AXiClass,
                                                                      TRef<IErreur>&) {
  if (AXiClass != &TXiRelationProgressionProfesseur::ClasseStatique()) return;
  auto* elements = dynamic_cast<TXiRelationDossierProgressionElement*>(
      FBase.TableDeClasse<TXiRelationDossierProgressionElement>());
  if (!elements) return;
  for (const uint32_t numero : elements->ListeNumeros()) {
    TypeRelationDossierProgressionElement element = elements->Donnees(numero);
    const uint32_t professeur =
        ProfesseurProprietaireDeDossier(FBase, element.NumeroDossierProgression);
    if (professeur == 0 || professeur == element.NumeroProfesseur) continue;
    element.NumeroProfesseur = professeur;
    elements->TCustomXi::Modifier(numero, &element);
  }
}

TRuzXi* InstancierTableStockee(const TXiRelationDossierProgressionElement*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  if (!VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{23, 0, 0, 0}))
    return ARuzBase
        .AjouterTable<TRuzRelationDossierProgressionElement, TXiRelationDossierProgressionElement>(
            APremiereVersion, ANom);
  TRuzXi* table =
      ARuzBase.AjouterTable<TRuzRelationDossierProgressionElementAvant23,
                            TXiRelationDossierProgressionElement>(APremiereVersion, ANom);
  if (TDictionnaireConvertisseurs* convertisseurs = ARuzBase.Convertisseurs();
      table && convertisseurs)
    convertisseurs->AjouterConvertisseurPostTable(
        kNomConvertisseurRelationDossierProgressionElement,
        CreerPossede<TConvertisseurRelationDossierProgressionElementAvant23>(ARuzBase),
        {&TXiRelationProgressionProfesseur::ClasseStatique()});
  return table;
}

void EnregistrerRuzTableMrv_RelationDossierProgressionElement() {
  const std::array<TChaineRessource, 3> chaines{kSElementCDTInexistantDossier,
                                                kSProfesseurProprietaireInexistant,
                                                kSLectureElementProgression};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
