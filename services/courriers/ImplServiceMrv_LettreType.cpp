/*
 * Creates letter templates together with their file, changes their category, and detaches a
 * template from the rows that name it when it is deleted. A creation stores the file first, then
 * makes the row with that file's number, all within one transaction. A deletion goes through
 * TraiterAvantSuppression, which applies the table built by Nettoyages: its entries pair a look-up
 * of the referencing rows with a call to the service that clears them. The Declarer methods
 * register, by method and argument name, which arguments carry a letter-template number.
 */
#include "services/courriers/ImplServiceMrv_LettreType.h"

#include "foundation/basestockee/ResultatBaseContexteIncorrect.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceInternat.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "schooldata/courriers/Type_OptionVisibiliteMessage.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/stages/TableMrv_SuiviStage.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "services/courriers/NouveauFichierCourrier.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/absences/ServiceAbsenceInternat.h"
#include "services/interfaces/courriers/ServiceLettreEnvoyee.h"
#include "services/interfaces/stages/ServiceStage.h"
#include "services/interfaces/viescolaire/ServicePunition.h"
#include "services/interfaces/viescolaire/ServiceSanction.h"
#include "services/viescolaire/ServiceMrv_NaturePunition.h"
#include "services/viescolaire/ServiceMrv_NatureSanction.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "storage/tables/absences/ServiceAbsenceRepas.h"
#include "storage/tables/absences/ServiceMotifAbsenceEleve.h"
#include "storage/tables/absences/ServiceMotifRetard.h"
#include "storage/tables/absences/ServiceRetard.h"
#include "storage/tables/absences/ServiceSuiviAbsenceRetard.h"
#include "storage/tables/courriers/ServicesLettreTypeLocaux.h"
#include "storage/tables/fichiers/ServiceFichierExterne.h"

namespace calvane {

namespace {

// Their service sets the template of those rows to none.
template <class I>
void EffacerLettreType(const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
  ServiceDe<I>(AService)->ModifierLettreTypeTableau(ALignes, 0, OOT_ContinuerSiErreur);
}
// The company template sits in a second field with its own setter. Pairing a match on that field
// with EffacerLettreType would clear the family template and leave the deleted number where it
// was.
template <class I>
void EffacerLettreTypeEntreprise(const TServiceBase& AService,
                                 const std::vector<uint32_t>& ALignes) {
  ServiceDe<I>(AService)->ModifierLettreTypeEntrepriseTableau(ALignes, 0, OOT_ContinuerSiErreur);
}

// Enough for a table where a single field names a template. Where two fields do, the look-up must
// also say which one matched, hence LignesDeChamp below. Both are pointers to functions, so they
// can be listed in Nettoyages.
template <class Table>
constexpr auto LignesDeLettreType = &LignesReferencant<TXiLettreType, Table>;
// The pupils' absences and lateness name a template for the family and one for the company.
template <class Table, auto Champ>
constexpr auto LignesDeChamp = &LignesReferencantPar<TXiLettreType, Table, Champ>;

// The internship follow-ups name their template without declaring it a reference: only their
// own look-up finds them.
std::vector<uint32_t> SuivisStageDeLettreType(TBaseXi& ABase, uint32_t ANumero) {
  TXiSuiviStage* suivis = TableDeBaseSiPresente<TXiSuiviStage>(ABase);
  // A base without this table gives an empty list, so the deletion goes on with no follow-up to
  // clear.
  return suivis ? suivis->SuivisDeLettreType(ANumero) : std::vector<uint32_t>{};
}

}  // namespace

const std::vector<TNettoyageReferences>& TServiceLettreType::Nettoyages() {
  // Built on the first call, then shared by later ones; the service and the template number come
  // in only when the table is applied. A look-up and its eraser must concern the same table and
  // the same field. If template 12 is the family template of absence 40 and the company template
  // of absence 41, the NumeroLettreType entry finds 40 and the NumeroLettreTypeEntreprise entry
  // finds 41, and each clears its own field. A new field that names a template needs its entry
  // here, or deletions will leave it pointing at a missing row.
  static const std::vector<TNettoyageReferences> nettoyages = {
      {LignesDeLettreType<TXiLettreEnvoyee>, &EffacerLettreType<IServiceLettreEnvoyee>},
      {LignesDeChamp<TXiAbsenceEleve, &TypeAbsenceEleve::NumeroLettreType>,
       &EffacerLettreType<IServiceAbsenceEleve>},
      {LignesDeChamp<TXiAbsenceEleve, &TypeAbsenceEleve::NumeroLettreTypeEntreprise>,
       &EffacerLettreTypeEntreprise<IServiceAbsenceEleve>},
      {LignesDeLettreType<TXiAbsenceInternat>, &EffacerLettreType<IServiceAbsenceInternat>},
      {LignesDeLettreType<TXiAbsenceRepas>, &EffacerLettreType<IServiceAbsenceRepas>},
      {LignesDeLettreType<TXiMotifAbsenceEleve>, &EffacerLettreType<IServiceMotifAbsenceEleve>},
      {LignesDeLettreType<TXiMotifRetard>, &EffacerLettreType<IServiceMotifRetard>},
      {LignesDeLettreType<TXiNaturePunition>, &EffacerLettreType<IServiceNaturePunition>},
      {LignesDeLettreType<TXiNatureSanction>, &EffacerLettreType<IServiceNatureSanction>},
      {LignesDeLettreType<TXiPunition>, &EffacerLettreType<IServicePunition>},
      {LignesDeChamp<TXiRetard, &TypeRetard::NumeroLettreType>, &EffacerLettreType<IServiceRetard>},
      {LignesDeChamp<TXiRetard, &TypeRetard::NumeroLettreTypeEntreprise>,
       &EffacerLettreTypeEntreprise<IServiceRetard>},
      {LignesDeLettreType<TXiSanction>, &EffacerLettreType<IServiceSanction>},
      {LignesDeLettreType<TXiSuiviAbsenceRetard>, &EffacerLettreType<IServiceSuiviAbsenceRetard>},
      {&SuivisStageDeLettreType, &EffacerLettreType<IServiceSuiviStage>},
  };
  return nettoyages;
}

TServiceLettreType::TServiceLettreType(TListeProxiesServicesInvocables& AListe, TRuzBase& ARuzBase,
                                       TBaseXi& ABase)
    : TServicePaireEcoleLettreType(AListe, ABase, TableDeBase<TXiFichierExterne>(ABase),
                                   TableDeBase<TXiLettreType>(ABase), TableDeBase<TXiEntete>(ABase),
                                   &ARuzBase) {}

// The name is checked before the transaction opens, so a refused one leaves neither file nor row
// behind. The free function is written calvane::Creer because this method's own name hides it.
TRef<IResultat> TServiceLettreType::Creer(
    const std::string& ANomFichier, const std::vector<uint8_t>& AStreamFichier,
    TypeOrigineCreationLettreType AOrigineCreation, const std::string& ALibelle,
    TypeCategorieMessage ACategorie, uint32_t AIdentLettreTypeSuivante,
    uint32_t ADelaiLettreTypeSuivante, TDateTime ADateCreation,
    TypeGenreIndividu AGenreDestinataire, TypeGenreIndividu AGenreCible, bool AProposeeParDefaut,
    TypeProduitsMessage AProduitsUtilisateurs, TypeOptionsVisibiliteMessage AOptionsVisibilite,
    uint32_t& ANumeroCree) {
  // The name is the caller's: one that would leave the kind's folder is no name.
  if (ANomFichier.empty() || !TXiFichierExterne::CheminRelatifAccepte(ANomFichier))
    calvane::Creer<TResultatBaseContexteIncorrect>()->CreerException()->Lever();
  // The file helper runs inside the transaction: if the row is refused, it removes the file, then
  // rethrows, and the exception reaches EnTransaction, which undoes the database side.
  return EnTransaction([&]() -> TRef<IResultat> {
    AvecNouveauFichierCourrier(
        *this, ANomFichier, kGenreFichierModeleLettre, AStreamFichier, [&](uint32_t AFichier) {
          TypeLettreTypeCP lettre = LettresTypes().NouvelArticle();
          // The fields with a leading underscore hold a number rather than the enumeration or set
          // itself, so each value is converted before it is stored.
          lettre._OrigineCreation = TXiLettreType::OrdinalOrigine(AOrigineCreation);
          lettre.Libelle = ALibelle;
          lettre._Categorie = TXiLettreType::OrdinalCategorie(ACategorie);
          lettre.IdentLettreTypeSuivante = AIdentLettreTypeSuivante;
          lettre.DelaiLettreTypeSuivante = ADelaiLettreTypeSuivante;
          // The file already exists at this point, so the template row is created with its real
          // file number and needs no second write.
          lettre.NumeroFichierExterne = AFichier;
          lettre.DateCreation = ADateCreation;
          lettre._GenreDestinataire = TXiLettreType::OrdinalGenreIndividu(AGenreDestinataire);
          lettre._GenreCible = TXiLettreType::OrdinalGenreIndividu(AGenreCible);
          lettre.ProposeeParDefaut = AProposeeParDefaut;
          lettre.ProduitsUtilisateurs = AProduitsUtilisateurs;
          lettre._OptionsVisibilite =
              TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(AOptionsVisibilite);
          // No argument feeds these last three fields. The file was stored just above, so it is
          // present, and the template starts without a header.
          lettre.FichierPresent = true;
          lettre.EstExtrait = true;
          lettre.NumeroEntete = 0;
          // Checked before the creation and still inside the helper's callback: an exception here
          // or in Creer removes the new file and leaves ANumeroCree as the caller passed it.
          LettresTypes().VerifierReferences(&lettre);
          ANumeroCree = LettresTypes().Creer(lettre);
        });
    return {};
  });
}

TRef<IResultat> TServiceLettreType::ModifierCategorie(uint32_t ANumeroLettreType,
                                                      TypeCategorieMessage ACategorie) {
  ModifierChampService(
      *this, LettresTypes(), ANumeroLettreType,
      [&](TypeLettreTypeCP& ALettre) {
        // Uses the same conversion as the creation, so both write the category in the same form;
        // the other fields of the row are not touched here.
        ALettre._Categorie = TXiLettreType::OrdinalCategorie(ACategorie);
      },
      true);
  return {};
}

void TServiceLettreType::TraiterAvantSuppression(uint32_t ANumero) {
  // The CP half does its own preparation first; the cascades follow. They receive this service
  // because the erasers reach the other services through it.
  TServiceLettreTypeCP::TraiterAvantSuppression(ANumero);
  AppliquerNettoyages(Nettoyages(), *this, ANumero);
}

void TServiceLettreType::DeclarerProxies() {
  TServicePaireEcoleLettreType::DeclarerProxies();
  // Added after the base class has declared the school interface: this second interface serves the
  // reading of a template's file, and its argument numbers are declared on its own description.
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceLettreTypeServeur>(false, kTypesDeClientServiceEcole);
  // An entry gives method, argument and table key. The key "LettreType" must match the one passed
  // below, which leads to LettresTypes(). These are plain strings, so the compiler will not notice
  // a renamed method or argument.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"RecupererStreamFichier", "ANumeroLettreType", "LettreType"},
  };
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(), numeros, *RuzBaseNumeros(),
                          {{"LettreType", &LettresTypes()}});
}

void TServiceLettreType::DeclarerParametresEcole(IInfoServiceInvocable& ADescription) {
  // ANumeroCree is an output and is listed all the same, since the number handed back by Creer is
  // a template number just like the one ModifierCategorie receives.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroCree", "LettreType"},
      {"ModifierCategorie", "ANumeroLettreType", "LettreType"},
  };
  DeclarerNumerosArticles(ADescription, numeros, *RuzBaseNumeros(),
                          {{"LettreType", &LettresTypes()}});
}

}  // namespace calvane
