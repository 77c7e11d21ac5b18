/*
 * Creates and rewrites e-mail templates whose label, subject and text are held in the row itself,
 * so unlike letter templates they need no file. Creer and Modifier both fill the row through
 * RemplirMailType, which keeps the two from drifting apart; they differ in starting from a new row
 * or from an existing one. DeclarerParametresEcole registers the arguments that carry a template
 * number.
 */
#include "services/courriers/ImplServiceMrv_MailType.h"

#include <vector>

#include "schooldata/courriers/TableMrv_MailType.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/valeurs/OrdinalEnumere.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

namespace {

// The row's fields that the creation and the whole change set alike.
void RemplirMailType(TypeMailTypeCP& AModele, TypeOrigineCreationMailType AOrigineCreation,
                     TypeCategorieModeleMail ACategorie, const std::string& ALibelle,
                     const std::string& AObjet, const std::string& ATexte,
                     TypeOptionsVisibiliteMessage AOptionsVisibilite) {
  // The enumeration is checked as it is turned into its stored ordinal.
  AModele._OrigineCreation = OrdinalEnumereVerifie(AOrigineCreation);
  AModele._Categorie = ValeurCategorie(ACategorie);
  AModele.Libelle = ALibelle;
  AModele.Objet = AObjet;
  AModele.Texte = ATexte;
  AModele._OptionsVisibilite =
      TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(AOptionsVisibilite);
  // Not an argument: a change also replaces whatever set of products the row held before with this
  // single one.
  AModele.ProduitsUtilisateurs = TypeProduitsMessage{PQS_MORVEX};
}

}  // namespace

TServiceMailType::TServiceMailType(TListeProxiesServicesInvocables& AListe, TRuzBase& ARuzBase,
                                   TBaseXi& ABase)
    : TServicePaireEcoleMailType(AListe, ABase, TableDeBase<TXiMailType>(ABase), &ARuzBase) {}

TRef<IResultat> TServiceMailType::Creer(TypeOrigineCreationMailType AOrigineCreation,
                                        TypeCategorieModeleMail ACategorie,
                                        const std::string& ALibelle, const std::string& AObjet,
                                        const std::string& ATexte,
                                        TypeOptionsVisibiliteMessage AOptionsVisibilite,
                                        uint32_t& ANumeroCree) {
  TypeMailTypeCP modele = MailsTypes().NouvelArticle();
  RemplirMailType(modele, AOrigineCreation, ACategorie, ALibelle, AObjet, ATexte,
                  AOptionsVisibilite);
  // References are checked on the filled row before it is created, so ANumeroCree is assigned only
  // once both calls have returned.
  MailsTypes().VerifierReferences(&modele);
  ANumeroCree = MailsTypes().Creer(modele);
  return {};
}

TRef<IResultat> TServiceMailType::Modifier(uint32_t ANumeroMailType,
                                           TypeOrigineCreationMailType AOrigineCreation,
                                           TypeCategorieModeleMail ACategorie,
                                           const std::string& ALibelle, const std::string& AObjet,
                                           const std::string& ATexte,
                                           TypeOptionsVisibiliteMessage AOptionsVisibilite) {
  ModifierChampService(
      *this, MailsTypes(), ANumeroMailType,
      [&](TypeMailTypeCP& AModele) {
        // Every field set by the creation is overwritten, with no way to say "keep the old value":
        // an empty ATexte empties the stored text. To change one field alone, use the CP
        // operations such as ModifierObjet.
        RemplirMailType(AModele, AOrigineCreation, ACategorie, ALibelle, AObjet, ATexte,
                        AOptionsVisibilite);
      },
      true);
  return {};
}

void TServiceMailType::DeclarerParametresEcole(IInfoServiceInvocable& ADescription) {
  // Method and argument names must match those of the interface; the key "MailType" is resolved by
  // the map passed below.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Modifier", "ANumeroMailType", "MailType"},
      {"Creer", "ANumeroCree", "MailType"},
  };
  DeclarerNumerosArticles(ADescription, numeros, *RuzBaseNumeros(), {{"MailType", &MailsTypes()}});
}

}  // namespace calvane
