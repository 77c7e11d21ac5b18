/*
 * Records sent messages and detaches them from people who are deleted. Creer fills a whole row,
 * generates an identifier when the caller gives none, has the references checked and only then
 * adds the row. Later, GererSuppressionCibleOuDestinataire zeroes the numbers that point to a
 * deleted person. The row operations that need no more than the tables come from the inherited CP
 * service.
 */
#include "services/messages/ImplServiceMrv_SMSEnvoye.h"

#include <cstdio>
#include <vector>

#include "foundation/basestockee/ResultatBaseContexteIncorrect.h"
#include "foundation/temps/CustomTime.h"
#include "foundation/formatage/DateHeure.h"
#include "platform/aleatoire/RandomObjet.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

// Both tables are looked up in the same base, so that template references and messages belong
// together. The number base is a reference here and therefore always present.
TServiceSMSEnvoye::TServiceSMSEnvoye(TListeProxiesServicesInvocables& AListe, TRuzBase& ARuzBase,
                                     TBaseXi& ABase)
    : TServicePaireEcoleSMSEnvoye(AListe, ABase, TableDeBase<TXiSMSEnvoye>(ABase),
                                  TableDeBase<TXiSMSType>(ABase), &ARuzBase) {}

std::string TServiceSMSEnvoye::PNSMIDDe(TDateTime AMoment, uint32_t ANombre) {
  const TypeDateHeureDecodee moment = DecoderDateHeure(AMoment);
  char texte[32];
  // For 5 March 2024 at 14:07:09 and the number 42 this gives "2403051407090000000042". The year
  // keeps two digits, and any 32-bit number fits in ten, so the text has 22 characters.
  std::snprintf(texte, sizeof texte, "%02d%02d%02d%02d%02d%02d%010u", moment.Annee % 100,
                moment.Mois, moment.Jour, moment.Heure, moment.Minute, moment.Seconde, ANombre);
  return texte;
}

TRef<IResultat> TServiceSMSEnvoye::Creer(
    const std::string& APNSMID, TDateTime ADateEnvoi, TypeGenreIndividu AGenreCible,
    const std::string& ANomCible, const std::string& ANomClasseCible, uint32_t ANumeroCible,
    TypeGenreIndividu AGenreDestinataire, const std::string& ANomDestinataire,
    const std::string& ATelDestinataire, uint32_t ANumeroDestinataire,
    const std::string& ALibelleSMSType, uint32_t ANumeroSMSType, const std::string& ATexte,
    TypeProduitQuelmSorbalint AProduitEnvoyeur, uint32_t& ANumeroCree) {
  // Checked first: a message without a telephone number is refused before a row is prepared.
  if (ATelDestinataire.empty())
    calvane::Creer<TResultatBaseContexteIncorrect>()->CreerException()->Lever();
  TypeSMSEnvoyeCP sms = SMSEnvoyes().NouvelArticle();
  sms.PNSMID = APNSMID;
  sms.DateEnvoi = ADateEnvoi;
  sms._GenreCible = static_cast<int32_t>(AGenreCible);
  // Names, class and telephone are stored as text beside the numbers, so the row can still be read
  // once the person or the template is gone.
  sms.NomCible = ANomCible;
  sms.NomClasseCible = ANomClasseCible;
  sms.NumeroCible = ANumeroCible;
  sms._GenreDestinataire = static_cast<int32_t>(AGenreDestinataire);
  sms.NomDestinataire = ANomDestinataire;
  sms.TelDestinataire = ATelDestinataire;
  sms.NumeroDestinataire = ANumeroDestinataire;
  sms.LibelleSMSType = ALibelleSMSType;
  sms.NumeroSMSType = ANumeroSMSType;
  sms.Texte = ATexte;
  sms.ProduitEnvoyeur = static_cast<uint8_t>(AProduitEnvoyeur);
  // A given identifier is taken as it stands: the unique key refuses a duplicate on creation.
  if (APNSMID.empty()) do {
      // Clock and random number are both taken again on each attempt. The loop ends when the
      // lookup returns 0, which means that no row carries the identifier.
      const TDateTime maintenant = FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant();
      sms.PNSMID = PNSMIDDe(maintenant, TRandomObjet::GetCardinal(999999999));
    } while (SMSEnvoyes().NumeroDePNSMID(sms.PNSMID) != 0);
  SMSEnvoyes().VerifierReferences(&sms);
  // ANumeroCree is written only once the table has created the row; if an earlier step raises, the
  // caller's variable is untouched.
  ANumeroCree = SMSEnvoyes().Creer(sms);
  return {};
}

void TServiceSMSEnvoye::GererSuppressionCibleOuDestinataire(
    TypeGenreIndividu AGenreCibleOuDestinataire, uint32_t ANumeroCibleOuDestinataire) {
  // One person may be the recipient of some messages and the target of others, or both in one row,
  // hence two passes within one transaction. The lookups take the kind with the number, as a
  // number alone does not tell which table the person is in. Only the number is zeroed; kind, name
  // and telephone remain.
  EnTransaction([&]() -> TRef<IResultat> {
    for (const uint32_t numero :
         SMSEnvoyes().NumerosDeDestinataire(ANumeroCibleOuDestinataire, AGenreCibleOuDestinataire))
      ModifierChampService(*this, SMSEnvoyes(), numero,
                           [](TypeSMSEnvoyeCP& ASMS) { ASMS.NumeroDestinataire = 0; });
    for (const uint32_t numero :
         SMSEnvoyes().NumerosDeCible(ANumeroCibleOuDestinataire, AGenreCibleOuDestinataire))
      ModifierChampService(*this, SMSEnvoyes(), numero,
                           [](TypeSMSEnvoyeCP& ASMS) { ASMS.NumeroCible = 0; });
    return {};
  });
}

void TServiceSMSEnvoye::DeclarerParametresEcole(IInfoServiceInvocable& ADescription) {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroSMSType", "SMSType"},
      {"Creer", "ANumeroCree", "SMSEnvoye"},
  };
  DeclarerNumerosArticles(ADescription, numeros, *RuzBaseNumeros(),
                          {{"SMSEnvoye", &SMSEnvoyes()}, {"SMSType", &SMSTypes()}});
  // A person's number belongs to a different table depending on the kind passed beside it. These
  // parameters are therefore declared with the name of their kind parameter, and only if the base
  // offers such tables.
  const std::vector<const TXiClientServeur_*> tables = TablesDeGenreIndividu(Base());
  if (tables.empty()) return;
  static const std::vector<TNumeroArticleParametre> numerosSelonGenre = {
      {"Creer", "ANumeroCible", "TypeGenreIndividu", "AGenreCible"},
      {"Creer", "ANumeroDestinataire", "TypeGenreIndividu", "AGenreDestinataire"},
      {"GererSuppressionCibleOuDestinataire", "ANumeroCibleOuDestinataire", "TypeGenreIndividu",
       "AGenreCibleOuDestinataire"},
  };
  DeclarerNumerosArticlesSelonGenre(ADescription, numerosSelonGenre, *RuzBaseNumeros(),
                                    "TypeGenreIndividu", tables);
}

}  // namespace calvane
