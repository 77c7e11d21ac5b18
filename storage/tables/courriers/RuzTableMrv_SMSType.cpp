/*
 * Holds the texts of the predefined SMS templates, reads the templates of older bases and makes
 * sure the predefined ones exist. Setting up the stored table picks the reader by version and
 * declares a manager for the initial templates. The manager looks for each template by origin,
 * then by label, and makes its changes through a small service working on the same table. For
 * bases below 23, a post-read action first renames templates whose label collides with one of six
 * predefined labels, so that the manager doesn't mistake them for its own.
 */
#include "storage/tables/courriers/RuzTableMrv_SMSType.h"

#include <array>
#include <exception>
#include <memory>

#include "foundation/base/BaseXi.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/courriers/Type_OptionVisibiliteMessage.h"
#include "shared/application/InformationApplication.h"
#include "storage/tables/CopieChampsHomonymes.h"

namespace calvane {

namespace {

// Each template has a label (SLib) and a text (STxt). The key is the constant's name without its
// k, after the table's prefix, and the numbers run without a gap from 97030 to 97057, even for
// labels and odd for texts.
constexpr TChaineRessource kSLibProfMotDePasse{"RuzTableMrv_SMSType_SLibProfMotDePasse", 97030,
                                               "Connexion des professeurs"};
// The names between « and » are merge fields. They are stored in the template as they stand;
// nothing here replaces them.
constexpr TChaineRessource kSTxtProfMotDePasse{
    "RuzTableMrv_SMSType_STxtProfMotDePasse", 97031,
    "Espace Professeurs\r\nIdentifiant : «IdentifiantProf» Mot de passe : «MotDePasseProf»"};
constexpr TChaineRessource kSLibAbsence{"RuzTableMrv_SMSType_SLibAbsence", 97032, "SMS absence"};
constexpr TChaineRessource kSTxtAbsence{
    "RuzTableMrv_SMSType_STxtAbsence", 97033,
    "«Prénom de l'élève» a été absent(e) de l'établissement aujourd'hui. Merci de nous "
    "contacter au plus vite afin de régulariser cette absence."};
constexpr TChaineRessource kSLibAbsenceOuverte{"RuzTableMrv_SMSType_SLibAbsenceOuverte", 97034,
                                               "SMS absence ouverte"};
constexpr TChaineRessource kSTxtAbsenceOuverte{
    "RuzTableMrv_SMSType_STxtAbsenceOuverte", 97035,
    "«Prénom de l'élève» est absent(e) de l'établissement depuis «Début absence». Merci de "
    "nous contacter au plus vite afin de régulariser cette absence."};
constexpr TChaineRessource kSLibCoursManque{"RuzTableMrv_SMSType_SLibCoursManque", 97036,
                                            "SMS cours manqué"};
constexpr TChaineRessource kSTxtCoursManque{
    "RuzTableMrv_SMSType_STxtCoursManque", 97037,
    "«Prénom de l'élève» a été absent(e) «Horaires absence» au cours de «Matière cours». Merci "
    "de nous contacter au plus vite afin de régulariser cette absence."};
constexpr TChaineRessource kSLibRetard{"RuzTableMrv_SMSType_SLibRetard", 97038, "SMS retard"};
constexpr TChaineRessource kSTxtRetard{
    "RuzTableMrv_SMSType_STxtRetard", 97039,
    "«Prénom de l'élève» a été en retard en cours aujourd'hui. Merci de nous contacter au plus "
    "vite afin de le régulariser."};
constexpr TChaineRessource kSLibRetardCours{"RuzTableMrv_SMSType_SLibRetardCours", 97040,
                                            "SMS retard cours"};
constexpr TChaineRessource kSTxtRetardCours{
    "RuzTableMrv_SMSType_STxtRetardCours", 97041,
    "«Prénom de l'élève» a été en retard de «Durée retard» le «Horaires retard» en cours de "
    "«Matière cours»."};
constexpr TChaineRessource kSLibRetenue{"RuzTableMrv_SMSType_SLibRetenue", 97042, "SMS Retenue"};
constexpr TChaineRessource kSTxtRetenue{
    "RuzTableMrv_SMSType_STxtRetenue", 97043,
    "«Prénom de l'élève» sera en retenue «Horaires retenue». Motif : «Motif retenue». "
    "Demandeur : «Demandeur retenue»."};
constexpr TChaineRessource kSLibTIG{"RuzTableMrv_SMSType_SLibTIG", 97044, "SMS TIG"};
constexpr TChaineRessource kSTxtTIG{
    "RuzTableMrv_SMSType_STxtTIG", 97045,
    "«Prénom de l'élève» aura un TIG de «Horaires TIG». Motif : «Motif TIG». Demandeur : "
    "«Demandeur TIG»."};
constexpr TChaineRessource kSLibExclusion{"RuzTableMrv_SMSType_SLibExclusion", 97046,
                                          "SMS Exlusion"};
constexpr TChaineRessource kSTxtExclusion{
    "RuzTableMrv_SMSType_STxtExclusion", 97047,
    "«Prénom de l'élève» a été exclu(e) de «Matière cours» par «Demandeur exclusion» "
    "«Horaires exclusion». Motif : «Motif exclusion»."};
constexpr TChaineRessource kSLibAbsenceRepas{"RuzTableMrv_SMSType_SLibAbsenceRepas", 97048,
                                             "SMS absence repas"};
constexpr TChaineRessource kSTxtAbsenceRepas{
    "RuzTableMrv_SMSType_STxtAbsenceRepas", 97049,
    "«Prénom de l'élève» a été absent(e) au repas le «Date absence» «Midi/Soir»."};
constexpr TChaineRessource kSLibAbsenceInternat{"RuzTableMrv_SMSType_SLibAbsenceInternat", 97050,
                                                "SMS absence internat"};
constexpr TChaineRessource kSTxtAbsenceInternat{
    "RuzTableMrv_SMSType_STxtAbsenceInternat", 97051,
    "«Prénom de l'élève» a été absent(e) à l'internat «Date absence»."};
constexpr TChaineRessource kSLibRespMotDePasse{"RuzTableMrv_SMSType_SLibRespMotDePasse", 97052,
                                               "Connexion des responsables"};
constexpr TChaineRessource kSTxtRespMotDePasse{
    "RuzTableMrv_SMSType_STxtRespMotDePasse", 97053,
    "Espace Parents\r\nIdentifiant : «IdentifiantResp» Mot de passe : «MotDePasseResp»"};
constexpr TChaineRessource kSLibPersMotDePasse{"RuzTableMrv_SMSType_SLibPersMotDePasse", 97054,
                                               "Connexion des personnels"};
constexpr TChaineRessource kSTxtPersMotDePasse{
    "RuzTableMrv_SMSType_STxtPersMotDePasse", 97055,
    "Espace Vie scolaire\r\nIdentifiant : «IdentifiantPers» Mot de passe : «MotDePassePers»"};
// Used by ModeleBonneRentree alone and absent from ModelesPredefinis, so this template follows the
// rules of the default articles, not those of the mandatory ones.
constexpr TChaineRessource kSLibBonneRentree{"RuzTableMrv_SMSType_SLibBonneRentree", 97056,
                                             "Bonne rentrée"};
constexpr TChaineRessource kSTxtBonneRentree{
    "RuzTableMrv_SMSType_STxtBonneRentree", 97057,
    "«CivNomProf.»\r\nJe vous souhaite une bonne rentrée !"};

// Fourteen templates with two texts each make 28 entries. A new template needs its two constants
// listed here and the size raised by two, or its texts aren't declared by
// EnregistrerRuzTableMrv_SMSType.
constexpr std::array<TChaineRessource, 28> kChainesSMSType{kSLibProfMotDePasse,
                                                           kSTxtProfMotDePasse,
                                                           kSLibAbsence,
                                                           kSTxtAbsence,
                                                           kSLibAbsenceOuverte,
                                                           kSTxtAbsenceOuverte,
                                                           kSLibCoursManque,
                                                           kSTxtCoursManque,
                                                           kSLibRetard,
                                                           kSTxtRetard,
                                                           kSLibRetardCours,
                                                           kSTxtRetardCours,
                                                           kSLibRetenue,
                                                           kSTxtRetenue,
                                                           kSLibTIG,
                                                           kSTxtTIG,
                                                           kSLibExclusion,
                                                           kSTxtExclusion,
                                                           kSLibAbsenceRepas,
                                                           kSTxtAbsenceRepas,
                                                           kSLibAbsenceInternat,
                                                           kSTxtAbsenceInternat,
                                                           kSLibRespMotDePasse,
                                                           kSTxtRespMotDePasse,
                                                           kSLibPersMotDePasse,
                                                           kSTxtPersMotDePasse,
                                                           kSLibBonneRentree,
                                                           kSTxtBonneRentree};

// Each option is a bit position, not a mask: options at positions 0 and 3 give 1 | 8 = 9, and an
// empty list gives 0. Positions must stay below 32, the width of the result.
constexpr uint32_t Visibilite(std::initializer_list<TypeOptionVisibiliteMessage> AOptions) {
  uint32_t options = 0;
  for (const TypeOptionVisibiliteMessage option : AOptions) options |= 1u << option;
  return options;
}

// Only the letters A-Z are folded.
std::string LibelleSMSMinusculesAscii(std::string_view ATexte) {
  std::string texte(ATexte);
  // "SMS TIG" becomes "sms tig"; bytes outside A-Z, such as those of the é in "SMS cours manqué",
  // are left as they are.
  for (char& c : texte)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return texte;
}

}  // namespace

void TRuzSMSTypeMrvAvant23_0_0::RuzVersArticle(const TypeRuzSMSTypeMrvAvant23_0_0& ARuz,
                                               TypeSMSTypeCP& AArticle, uint8_t, TRef<IErreur>&) {
  // The copy by name is enough here, as no reference to another table is translated; hence the
  // unused error argument.
  CopierChampsHomonymes(ARuz, AArticle);
  // Null when InstancierTableStockee found no template table to give to the action; the rows are
  // then read without any renaming.
  if (FActionRenommage) FActionRenommage->Activer();
}

void TActionRennomageLibelleIdemInitiaux::Executer(uint32_t ANumeroArticle, TRef<IErreur>&) {
  TypeSMSTypeCP modele;
  // A row that no longer exists when the action runs is skipped.
  if (!FModeles.LireArticleSiExistant(ANumeroArticle, modele)) return;
  const std::string libelle = LibelleSMSMinusculesAscii(modele.Libelle);
  // Only these six predefined labels are compared. A template labelled "SMS absence" or "SMS
  // retard" goes through unchanged.
  for (const TChaineRessource& initial : {kSLibRetardCours, kSLibRetenue, kSLibTIG, kSLibExclusion,
                                          kSLibAbsenceRepas, kSLibAbsenceInternat}) {
    if (libelle != LibelleSMSMinusculesAscii(ChaineRessource(initial))) continue;
    // The suffix is added to the user's own spelling: "SMS RETENUE" becomes "SMS RETENUE (2)".
    // This frees the predefined label; otherwise AssurerModele could find the user's template by
    // its label and take it over as the predefined one.
    modele.Libelle += " (2)";
    // The qualified name calls the version of TCustomXi directly, without virtual dispatch and
    // whatever TXiSMSType declares under the same name.
    FModeles.TCustomXi::Modifier(ANumeroArticle, &modele);
    // One match is enough: going on would compare a label that has already been changed.
    return;
  }
}

uint32_t TServiceSMSTypeLocal::Creer(int32_t AOrigine, int32_t AGenre, int32_t ACategorie,
                                     const std::string& ALibelle, const std::string& ATexte,
                                     const TypeProduitsMessage& AProduits,
                                     uint32_t AOptionsVisibilite) {
  // Starting from the table's new article keeps its values for the fields that aren't set below.
  TypeSMSTypeCP modele = FModeles.NouvelArticle();
  modele._OrigineCreation = AOrigine;
  modele._GenreDestinataire = AGenre;
  modele._Categorie = ACategorie;
  modele.Libelle = ALibelle;
  modele.Texte = ATexte;
  modele.ProduitsUtilisateurs = AProduits;
  modele._OptionsVisibilite = AOptionsVisibilite;
  // Returns the number given by the table, which AssurerModele hands on to its caller. The
  // qualified call goes straight to the TXiMrv version.
  return FModeles.TXiMrv<TypeSMSTypeCP>::Creer(modele);
}

void TServiceSMSTypeLocal::ModifierLibelle(uint32_t ANumero, const std::string& ALibelle) {
  // The whole row is read, changed and written back, so the other fields keep their values.
  TypeSMSTypeCP modele = FModeles.Donnees(ANumero);
  modele.Libelle = ALibelle;
  FModeles.TXiMrv<TypeSMSTypeCP>::Modifier(ANumero, modele);
}

// Once the origin is written, the template can be found by SMSTypeDOrigine whatever its label
// becomes, which is how AssurerModele adopts an existing template.
void TServiceSMSTypeLocal::ModifierOrigineCreation(uint32_t ANumero, int32_t AOrigine) {
  TypeSMSTypeCP modele = FModeles.Donnees(ANumero);
  modele._OrigineCreation = AOrigine;
  FModeles.TXiMrv<TypeSMSTypeCP>::Modifier(ANumero, modele);
}

// Builds the thirteen mandatory templates, all for PQS_CALVANE. Labels and texts are fetched from
// the resources at each call. The ten notices to parents about a pupil share one visibility, the
// teachers' and staff's password templates use the client's, and the parents' password template
// has its own pair of options.
std::vector<TypeSMSTypeInitial> TGestionnaireArticlesInitiauxSMSType::ModelesPredefinis() {
  const TypeProduitsMessage calvane{PQS_CALVANE};
  const uint32_t client = Visibilite({OVM_Client});
  const uint32_t eleves = Visibilite({OVM_Eleves, OVM_VS});
  // The parameters follow the order origin, kind, category, options, while
  // TServiceSMSTypeLocal::Creer takes the options last. The product is captured, so it can't
  // differ from one template to the next.
  const auto modele = [&](TypeOrigineCreationSMSType AOrigine, TypeGenreIndividu AGenre,
                          TypeCategorieMessage ACategorie, uint32_t AOptions,
                          const TChaineRessource& ALibelle, const TChaineRessource& ATexte) {
    return TypeSMSTypeInitial{
        AOrigine, AGenre, ACategorie, AOptions, ChaineRessource(ALibelle), ChaineRessource(ATexte),
        calvane};
  };
  return {modele(OCSMST_Pre_ProfMotDePasse, GI_Professeur, CM_MotDePasse, client,
                 kSLibProfMotDePasse, kSTxtProfMotDePasse),
          modele(OCSMST_Pre_RespAbsenceEleve, GI_Responsable, CM_Absence, eleves, kSLibAbsence,
                 kSTxtAbsence),
          modele(OCSMST_Pre_RespAbsenceEleveOuverte, GI_Responsable, CM_Absence, eleves,
                 kSLibAbsenceOuverte, kSTxtAbsenceOuverte),
          modele(OCSMST_Pre_RespCoursManqueEleve, GI_Responsable, CM_Absence, eleves,
                 kSLibCoursManque, kSTxtCoursManque),
          modele(OCSMST_Pre_RespRetardEleve, GI_Responsable, CM_Retard, eleves, kSLibRetard,
                 kSTxtRetard),
          modele(OCSMST_Pre_RespRetardEleveCours, GI_Responsable, CM_Retard, eleves,
                 kSLibRetardCours, kSTxtRetardCours),
          modele(OCSMST_Pre_RespRetenueEleve, GI_Responsable, CM_Retenue, eleves, kSLibRetenue,
                 kSTxtRetenue),
          modele(OCSMST_Pre_RespTIGEleve, GI_Responsable, CM_TIG, eleves, kSLibTIG, kSTxtTIG),
          modele(OCSMST_Pre_RespExclusionEleve, GI_Responsable, CM_Exclusion, eleves,
                 kSLibExclusion, kSTxtExclusion),
          modele(OCSMST_Pre_RespAbsenceRepasEleve, GI_Responsable, CM_AbsenceRepas, eleves,
                 kSLibAbsenceRepas, kSTxtAbsenceRepas),
          modele(OCSMST_Pre_RespAbsenceInternatEleve, GI_Responsable, CM_AbsenceInternat, eleves,
                 kSLibAbsenceInternat, kSTxtAbsenceInternat),
          modele(OCSMST_Pre_RespMotDePasse, GI_Responsable, CM_MotDePasse,
                 Visibilite({OVM_Eleves, OVM_HTTP}), kSLibRespMotDePasse, kSTxtRespMotDePasse),
          modele(OCSMST_Pre_PersMotDePasse, GI_Personnel, CM_MotDePasse, client,
                 kSLibPersMotDePasse, kSTxtPersMotDePasse)};
}

// Kept out of the list above because it belongs to PQS_ZAV and is an example offered to an empty
// table, not a template the application relies on.
TypeSMSTypeInitial TGestionnaireArticlesInitiauxSMSType::ModeleBonneRentree() {
  return TypeSMSTypeInitial{OCSMST_Expl_ProfBonneRentree,
                            GI_Professeur,
                            CM_Divers,
                            Visibilite({OVM_VS}),
                            ChaineRessource(kSLibBonneRentree),
                            ChaineRessource(kSTxtBonneRentree),
                            TypeProduitsMessage{PQS_ZAV}};
}

// Returns the number of the template with the given origin, creating or adopting one if needed.
// The origin is tried first because it survives a change of label; the label, within the same kind
// and products, is only the fallback. When creation is forbidden nothing is modified, and the
// result is whatever was found, possibly 0.
uint32_t TGestionnaireArticlesInitiauxSMSType::AssurerModele(bool AInterdireCreation,
                                                             const TypeSMSTypeInitial& AModele) {
  const int32_t genre = AModele.Genre;
  uint32_t numero = FModeles.SMSTypeDOrigine(AModele.Origine);
  if (numero != 0) {
    // Reached when the template exists by origin. If its label already equals the predefined one,
    // there is nothing to restore.
    if (AInterdireCreation || FModeles.Donnees(numero).Libelle == AModele.Libelle) return numero;
    // A user model holding the default label gets the first free "label_n".
    if (const uint32_t autre =
            FModeles.SMSTypeDeGenreLibelleProduits(genre, AModele.Libelle, AModele.Produits)) {
      // With "SMS retard" held by another template, "SMS retard_1" is tried, then "SMS retard_2",
      // until no template of the same kind and products has that label.
      int32_t rang = 1;
      while (FModeles.SMSTypeDeGenreLibelleProduits(
                 genre, AModele.Libelle + "_" + std::to_string(rang), AModele.Produits) != 0)
        ++rang;
      // The other template is renamed before the predefined one takes the label, so the two never
      // carry it at the same time.
      FService->ModifierLibelle(autre, AModele.Libelle + "_" + std::to_string(rang));
    }
    FService->ModifierLibelle(numero, AModele.Libelle);
    return numero;
  }
  numero = FModeles.SMSTypeDeGenreLibelleProduits(genre, AModele.Libelle, AModele.Produits);
  // Tested before the adoption below, which would write to the table. The number is 0 when no
  // template has this label either.
  if (AInterdireCreation) return numero;
  if (numero != 0) {
    // Adopts the template the user already has under this label: only its origin changes, while
    // its text, category and visibility are kept.
    FService->ModifierOrigineCreation(numero, AModele.Origine);
    return numero;
  }
  // A failed creation becomes 0, so the loop of InitialiserArticlesObligatoires goes on to the
  // next template. The label and origin changes above are outside the try, so their exceptions
  // reach the caller.
  try {
    return FService->Creer(AModele.Origine, genre, AModele.Categorie, AModele.Libelle,
                           AModele.Texte, AModele.Produits, AModele.OptionsVisibilite);
  } catch (const std::exception&) {
    return 0;
  }
}

void TGestionnaireArticlesInitiauxSMSType::InitialiserArticlesObligatoires(
    bool AInterdireCreation) {
  // The mandatory templates are tied to the running application's product; under another product
  // the table is left as it is.
  if (FProduitApplication != PQS_CALVANE) return;
  // Protection is applied again at each call, even when creation is forbidden, to whatever number
  // AssurerModele returns, 0 included.
  for (const TypeSMSTypeInitial& modele : ModelesPredefinis())
    FModeles.ProtegerSMSType(AssurerModele(AInterdireCreation, modele));
}

void TGestionnaireArticlesInitiauxSMSType::InitialiserArticlesParDefaut(
    uint32_t ANombreArticlesAvant) {
  // Both products may add the example, although the template itself lists only PQS_ZAV among its
  // products.
  if (FProduitApplication != PQS_ZAV && FProduitApplication != PQS_CALVANE) return;
  // A single existing template is enough to stop here, so the example isn't added to a table
  // already in use.
  if (ANombreArticlesAvant != 0) return;
  // The number returned is ignored: unlike the mandatory templates, this one isn't protected.
  AssurerModele(false, ModeleBonneRentree());
}

TRuzXi* InstancierTableStockee(const TXiSMSType*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TBaseXi& base = ARuzBase.BaseXi();
  // May be null, if the base has no such table or it is of another class. The stored table is
  // still added, but without the renaming action and without a manager.
  auto* modeles = dynamic_cast<TXiSMSType*>(base.GetTableFromType(TXiSMSType::ClasseStatique()));
  TRuzXi* table = nullptr;
  // Only the version counts, whereas the letter templates also look at the product that wrote the
  // base.
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{23})) {
    auto* ancienne =
        ARuzBase.AjouterTable<TRuzSMSTypeMrvAvant23_0_0, TXiSMSType>(APremiereVersion, ANom);
    if (ancienne && modeles) {
      auto action = std::make_unique<TActionRennomageLibelleIdemInitiaux>(*modeles);
      // The reader borrows the pointer and its action list becomes the owner, so get() must come
      // before the move that empties action.
      ancienne->SetActionRenommage(action.get());
      ancienne->AjouterActionPostLecture(std::move(action));
    }
    table = ancienne;
  } else {
    table = ARuzBase.AjouterTable<TRuzSMSType, TXiSMSType>(APremiereVersion, ANom);
  }
  if (modeles) {
    // The application's own product, which the manager compares before adding anything. Without
    // application information it stays PQS_NONASSIGNE, and the manager then creates no template.
    TypeProduitQuelmSorbalint produitApplication = PQS_NONASSIGNE;
    if (auto information = InformationApplication())
      produitApplication = information->ProduitQuelm();
    // The manager and its service receive the same table, so a label changed through the service
    // is seen by the manager's next lookup.
    base.DeclarerGestionnaireArticlesInitiaux(
        TXiSMSType::ClasseStatique(),
        Creer<TGestionnaireArticlesInitiauxSMSType>(*modeles, Creer<TServiceSMSTypeLocal>(*modeles),
                                                    produitApplication));
  }
  return table;
}

void EnregistrerRuzTableMrv_SMSType() {
  DeclarerChainesRessources(kChainesSMSType);
}

}  // namespace calvane
