/*
 * Reads and writes the letter templates and chooses, when the stored table is set up, the reader
 * that suits the base's product and version. The current reader and the two older ones share one
 * conversion, and the older ones then correct what changed meaning. One arms a post-read action
 * that renames labels, the other replaces an origin directly in the row. The setup function also
 * wires that action to its reader and declares the manager of the default templates.
 */
#include "storage/tables/courriers/RuzTableMrv_LettreType.h"

#include <memory>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/etablissements/TableCP_Entete.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "shared/application/InformationApplication.h"
#include "storage/tables/courriers/ChainesLettreType.h"
#include "storage/tables/courriers/GestionnaireArticlesInitiauxLettreType.h"

namespace calvane {

namespace {

// Only the letters A-Z are folded.
std::string LibelleLettreTypeMinusculesAscii(std::string_view ATexte) {
  std::string texte(ATexte);
  // Works byte by byte: "Mot de Passe" and "MOT DE PASSE" both become "mot de passe", while an
  // accented capital keeps its bytes and stays different from its small letter.
  for (char& c : texte)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return texte;
}

}  // namespace

// A free function because the readers have no common class of their own: the older ones derive
// from TRuzXiMrvTypeAncien, not from TRuzLettreTypeCP. The calling table is passed in to reach the
// base and to translate idents.
void ConvertirRuzLettreType(const TRuzXiMrv& ATable, const TypeRuzLettreTypeCP& ARuz,
                            TypeLettreTypeCP& AArticle, TRef<IErreur>& AErreur) {
  TBaseXi& base = ATable.BaseXiMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle._OrigineCreation = ARuz._OrigineCreation;
  AArticle.Libelle = ARuz.Libelle;
  AArticle._Categorie = ARuz._Categorie;
  // The reminder chain stays an ident.
  AArticle.IdentLettreTypeSuivante = ARuz.IdentLettreTypeSuivante;
  AArticle.DelaiLettreTypeSuivante = ARuz.DelaiLettreTypeSuivante;
  AArticle.DateCreation = ARuz.DateCreation;
  AArticle._GenreDestinataire = ARuz._GenreDestinataire;
  AArticle._GenreCible = ARuz._GenreCible;
  AArticle.ProposeeParDefaut = ARuz.ProposeeParDefaut;
  AArticle.ProduitsUtilisateurs = ARuz.ProduitsUtilisateurs;
  AArticle._OptionsVisibilite = ARuz._OptionsVisibilite;
  AArticle.FichierPresent = ARuz.FichierPresent;
  AArticle.NumeroFichierExterne = ATable.IdentVersNumero(
      base.GetTableDeClasseOuDescendante(TXiFichierExterne::ClasseStatique()),
      ARuz.IdentFichierExterne, true, AErreur);
  // The stored record has no such field: the value is set on each row read, and ArticleVersRuz
  // doesn't save it.
  AArticle.EstExtrait = true;
  AArticle.NumeroEntete =
      ATable.IdentVersNumero(base.GetTableDeClasseOuDescendante(TXiEnteteCP::ClasseStatique()),
                             ARuz.IdentEntete, false, AErreur);
}

void TRuzLettreTypeCP::RuzVersArticle(const TypeRuzLettreTypeCP& ARuz, TypeLettreTypeCP& AArticle,
                                      uint8_t, TRef<IErreur>& AErreur) {
  ConvertirRuzLettreType(*this, ARuz, AArticle, AErreur);
}

// ARuz isn't reset first, which works because every field of the stored record is assigned below.
// A field added to the record needs a line here, one in ConvertirRuzLettreType and an entry in its
// BOOST_DESCRIBE_STRUCT list.
void TRuzLettreTypeCP::ArticleVersRuz(const TypeLettreTypeCP& AArticle, TypeRuzLettreTypeCP& ARuz,
                                      uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  TBaseXi& base = BaseXiMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz._OrigineCreation = AArticle._OrigineCreation;
  ARuz.Libelle = AArticle.Libelle;
  ARuz._Categorie = AArticle._Categorie;
  ARuz.IdentLettreTypeSuivante = AArticle.IdentLettreTypeSuivante;
  ARuz.DelaiLettreTypeSuivante = AArticle.DelaiLettreTypeSuivante;
  ARuz.DateCreation = AArticle.DateCreation;
  ARuz._GenreDestinataire = AArticle._GenreDestinataire;
  ARuz._GenreCible = AArticle._GenreCible;
  ARuz.ProposeeParDefaut = AArticle.ProposeeParDefaut;
  ARuz.ProduitsUtilisateurs = AArticle.ProduitsUtilisateurs;
  ARuz._OptionsVisibilite = AArticle._OptionsVisibilite;
  ARuz.FichierPresent = AArticle.FichierPresent;
  ARuz.IdentFichierExterne =
      NumeroVersIdent(base.GetTableDeClasseOuDescendante(TXiFichierExterne::ClasseStatique()),
                      AArticle.NumeroFichierExterne, true, AErreur);
  ARuz.IdentEntete =
      NumeroVersIdent(base.GetTableDeClasseOuDescendante(TXiEnteteCP::ClasseStatique()),
                      AArticle.NumeroEntete, false, AErreur);
}

void TActionRennomageLibelleArticleInitiaux::Executer(uint32_t ANumeroArticle, TRef<IErreur>&) {
  using namespace chaines_lettre_type;
  TypeLettreTypeCP lettre;
  // The row is read again by its number; if it is gone by the time the action runs, there is
  // nothing to rename.
  if (!FLettres.LireArticleSiExistant(ANumeroArticle, lettre)) return;
  const auto renommer = [&](const TChaineRessource& AAncien, const TChaineRessource& ANouveau) {
    // The whole label must match, apart from the case of A-Z: "SITE INTERNET" is renamed, "Site
    // internet 2" is kept as the user wrote it.
    if (LibelleLettreTypeMinusculesAscii(lettre.Libelle) !=
        LibelleLettreTypeMinusculesAscii(ChaineRessource(AAncien)))
      return;
    // The new label is also kept in lettre, so the second call below compares against the result
    // of the first one.
    lettre.Libelle = ChaineRessource(ANouveau);
    FLettres.Modifier(ANumeroArticle, lettre);
  };
  renommer(kSSiteInternet, kSEspaceParents);
  renommer(kSMotDePasse, kSEspaceProfesseurs);
}

void TRuzLettreTypeCVLAvant23_0_0::RuzVersArticle(const TypeRuzLettreTypeCVLAvant23_0_0& ARuz,
                                                  TypeLettreTypeCP& AArticle, uint8_t,
                                                  TRef<IErreur>& AErreur) {
  ConvertirRuzLettreType(*this, ARuz, AArticle, AErreur);
  // The conversion only arms the action, since the row's number, which Executer needs to modify
  // it, isn't among the arguments here. The pointer stays null until SetActionRenommage is called.
  if (FActionRenommage) FActionRenommage->Activer();
}

void TRuzLettreTypeMRVAvant24_0_0::RuzVersArticle(const TypeRuzLettreTypeMRVAvant24_0_0& ARuz,
                                                  TypeLettreTypeCP& AArticle, uint8_t,
                                                  TRef<IErreur>& AErreur) {
  ConvertirRuzLettreType(*this, ARuz, AArticle, AErreur);
  // From 24 on, the timetabling product's password letter has its own origin.
  if (ARuz.ProduitsUtilisateurs == TypeProduitsMessage{PQS_ZAV} &&
      ARuz._OrigineCreation == OCLT_Pre_ProfMotDePasse)
    AArticle._OrigineCreation = OCLT_Pre_ProfMotDePasseZAV;
}

TRuzXi* InstancierTableStockee(const TXiLettreType*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  const TypeVersion version = ARuzBase.GetVersionBase();
  const uint8_t produit = ARuzBase.ProduitLu();
  TRuzXi* table = nullptr;
  // The order of the tests matters. A PQS_CALVANE base at 22 takes the first reader; the same
  // product at 23 falls through to the second, as does any other product below 24. From 24 on, all
  // use the current reader.
  if (produit == PQS_CALVANE && VersionAvant(version, TypeVersion{23})) {
    auto* ancienne =
        ARuzBase.AjouterTable<TRuzLettreTypeCVLAvant23_0_0, TXiLettreType>(APremiereVersion, ANom);
    if (ancienne) {
      auto* lettres = dynamic_cast<TXiLettreType*>(
          ARuzBase.BaseXi().GetTableFromType(TXiLettreType::ClasseStatique()));
      auto action = std::make_unique<TActionRennomageLibelleArticleInitiaux>(*lettres);
      // The raw pointer is taken before the move, which leaves action empty. The table's list then
      // owns the object, and the reader keeps only a borrowed pointer to it.
      ancienne->SetActionRenommage(action.get());
      ancienne->AjouterActionPostLecture(std::move(action));
    }
    table = ancienne;
  } else if (VersionAvant(version, TypeVersion{24})) {
    table =
        ARuzBase.AjouterTable<TRuzLettreTypeMRVAvant24_0_0, TXiLettreType>(APremiereVersion, ANom);
  } else {
    table = ARuzBase.AjouterTable<TRuzLettreType, TXiLettreType>(APremiereVersion, ANom);
  }
  // Done whichever reader was chosen, as the default templates don't depend on the age of the
  // base.
  if (auto* lettres = dynamic_cast<TXiLettreType*>(
          ARuzBase.BaseXi().GetTableFromType(TXiLettreType::ClasseStatique()))) {
    // This is the product of the running application, not the one that wrote the base (produit
    // above). It stays PQS_NONASSIGNE when no application information is available.
    TypeProduitQuelmSorbalint produitApplication = PQS_NONASSIGNE;
    if (auto information = InformationApplication())
      produitApplication = information->ProduitQuelm();
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        TXiLettreType::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxLettreType>(
                                             ARuzBase.BaseXi(), *lettres, produitApplication));
  }
  return table;
}

void EnregistrerRuzTableMrv_LettreType() {
  DeclarerChainesRessources(chaines_lettre_type::kToutes);
}

}  // namespace calvane
