/*
 * Manages the settings of the automatic tasks: exports, the automatic reading of a file, the
 * product export and the calendar exports. Each kind of record is described by a list of fields
 * with short keys. A setter uses that list to compare the new record with the stored one, keeps a
 * snapshot, replaces the record and passes on only the fields that differ. AppliquerModification
 * does the reverse: it lays the keyed values over a copy of the stored record and calls the same
 * setter. Defaults and streaming work on the records directly.
 */
#include "schooldata/parametres/ParametresTachesAuto.h"

#include <any>
#include <functional>
#include <vector>

#include "foundation/texte/ChaineRessource.h"
#include "schooldata/parametres/DossierParDefaut.h"
#include "schooldata/parametres/IndicesBlocs.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSDestinataire{
    "ParametresMrv_TachesAuto_SDestinataire", 69540,
    "Vous devez spécifier par qui les données exportées peuvent être déchiffrées."};
constexpr TChaineRessource kSNumeroEtablissement{
    "ParametresMrv_TachesAuto_SNumeroEtablissement", 69541,
    "Le numéro de l'établissement ne doit pas être vide."};
constexpr TChaineRessource kSUrl{
    "ParametresMrv_TachesAuto_SUrl", 69542,
    "L'URL de destination ne doit pas être vide si l'export automatique est activé."};
// EnregistrerParametresTachesAuto declares what is in this list, so a new message must be added
// here as well as above.
constexpr TChaineRessource kChaines[] = {kSDestinataire, kSNumeroEtablissement, kSUrl};

// One field of a settings record: its recorded key, the kind it travels as,
// and how to read it from and write it into the record.
template <class R>
struct TChampRecord {
  std::string Cle;
  TypeValeurParametre Type;
  std::function<TValeurParametre(const R&)> Lire;
  std::function<void(R&, const TValeurParametre&)> Ecrire;
};

// The member's type X selects the traits, which give both the recorded kind and the two
// conversions, so kind and conversion cannot disagree. The lambdas capture the member pointer, not
// a record, and one description serves any number of records.
template <class R, class X>
TChampRecord<R> Champ(std::string ACle, X R::*AMembre) {
  return {std::move(ACle), TTraitsValeur<X>::Type,
          [AMembre](const R& ARecord) { return TTraitsValeur<X>::EnValeur(ARecord.*AMembre); },
          [AMembre](R& ARecord, const TValeurParametre& AValeur) {
            ARecord.*AMembre = TTraitsValeur<X>::DepuisValeur(AValeur);
          }};
}

// Enumerations of these records travel as the Cardinal of their ordinal.
template <class R, class E>
TChampRecord<R> ChampOrdinal(std::string ACle, E R::*AMembre) {
  // The kind and the std::get must both be for uint32_t: a value holding another alternative makes
  // std::get throw std::bad_variant_access.
  return {std::move(ACle), TypeValeurParametre::Cardinal,
          [AMembre](const R& ARecord) {
            return TValeurParametre(static_cast<uint32_t>(ARecord.*AMembre));
          },
          [AMembre](R& ARecord, const TValeurParametre& AValeur) {
            ARecord.*AMembre = static_cast<E>(std::get<uint32_t>(AValeur));
          }};
}

// A member pointer cannot designate one element of an array, so the position is captured instead.
template <class R>
TChampRecord<R> ChampDateGeneration(std::string ACle, size_t APosition) {
  return {std::move(ACle), TypeValeurParametre::DateTime,
          [APosition](const R& ARecord) {
            return TValeurParametre(ARecord.DateGenerationZav[APosition]);
          },
          [APosition](R& ARecord, const TValeurParametre& AValeur) {
            ARecord.DateGenerationZav[APosition] = std::get<double>(AValeur);
          }};
}

// The kind has to be passed in because Real and DateTime values both hold a double, and the value
// alone does not tell which it is. Both values must come from the same field, so that they hold
// the same alternative.
bool Egales(const TValeurParametre& AValeur1, const TValeurParametre& AValeur2,
            TypeValeurParametre AType) {
  // Durations compare as durations.
  if (AType == TypeValeurParametre::Real)
    return TypeDuree(std::get<double>(AValeur1)).ComparerAvec(std::get<double>(AValeur2)) == 0;
  return AValeur1 == AValeur2;
}

using E = TypeParametresExportAuto;
// These are the fields common to both kinds of export. The keys appear in recorded changes, so
// renaming one would make a change recorded under the old key leave its field untouched on replay.
const std::vector<TChampRecord<E>>& ChampsExportBaseENT() {
  static const std::vector<TChampRecord<E>> champs = {
      Champ("AC", &E::Activer),      Champ("MO", &E::TypeModif),
      Champ("ON", &E::ExportOnSave), Champ("TE", &E::ExportPourTousEtabs),
      Champ("HE", &E::HeureExport),  Champ("HF", &E::HeureFixe),
      Champ("PE", &E::PeriodeExport)};
  return champs;
}
// Copies the common list and adds "EX", so a field added to the base list reaches both exports.
const std::vector<TChampRecord<E>>& ChampsExport() {
  static const std::vector<TChampRecord<E>> champs = [] {
    std::vector<TChampRecord<E>> resultat = ChampsExportBaseENT();
    resultat.push_back(Champ("EX", &E::Export2012));
    return resultat;
  }();
  return champs;
}

using Z = TypeParametresLectureAutoZav;
// The nine generation dates go as "DAT0" .. "DAT8".
constexpr std::string_view kCleDateGeneration = "DAT";
const std::vector<TChampRecord<Z>>& ChampsLectureZav() {
  static const std::vector<TChampRecord<Z>> champs = [] {
    std::vector<TChampRecord<Z>> resultat = {
        ChampOrdinal("FQA", &Z::FrequenceDActivation), Champ("HIM", &Z::HeureImport),
        Champ("INT", &Z::IntervalleDImport), Champ("REP", &Z::RepertoireDeLecture)};
    // The loop gives keys to the individual dates, "DAT0" for position 0, so a change of one date
    // is recorded without the other eight.
    for (size_t i = 0; i < std::tuple_size_v<TypeDatesGenerationZav>; ++i)
      resultat.push_back(
          ChampDateGeneration<Z>(std::string(kCleDateGeneration) + std::to_string(i), i));
    for (auto&& champ :
         {Champ("ALT", &Z::MessagesDAlerte), Champ("DPI", &Z::DateTimeProchainImportAutoZav),
          ChampOrdinal("IMP", &Z::ImportAutomatiqueDe), Champ("GAEV", &Z::IgnorerGAEV),
          Champ("RES", &Z::ForcerAffectationRessources), Champ("MEP", &Z::MisEnPause)})
      resultat.push_back(champ);
    return resultat;
  }();
  return champs;
}

using C = TypeInfoExportCasIdProduit;
const std::vector<TChampRecord<C>>& ChampsExportCas() {
  static const std::vector<TChampRecord<C>> champs = {
      Champ("IDPR", &C::RechercheParIdProduit), ChampOrdinal("IDPD", &C::Destinataire),
      Champ("IDPCR", &C::CodeRapprochement), Champ("IDPURL", &C::UrlExport),
      Champ("IDPAUT", &C::ExportAutoActif)};
  return champs;
}

using I = TypeParametresExportAutoICal;
// The keys carry the export's ordinal: "AC3" for the pupils' export.
std::vector<TChampRecord<I>> ChampsExportICal(int32_t AType) {
  return {Champ("AC" + std::to_string(AType), &I::Activer),
          Champ("ON" + std::to_string(AType), &I::ExportOnSave),
          Champ("HF" + std::to_string(AType), &I::HeureFixe),
          Champ("HE" + std::to_string(AType), &I::HeureExport),
          Champ("PE" + std::to_string(AType), &I::PeriodeExport)};
}

// The fields that differ, as recorded values.
template <class R>
void AjouterDifferences(const std::vector<TChampRecord<R>>& AChamps, const R& AAncien,
                        const R& ANouveau, TypeTableauParametres& AListe) {
  // Reads the same field from both records and keeps the new value only. If one field of ten
  // differs, one parameter is added; equal records leave the list as it was, which the setters use
  // to detect that nothing changed.
  for (const TChampRecord<R>& champ : AChamps) {
    TValeurParametre nouveau = champ.Lire(ANouveau);
    if (!Egales(champ.Lire(AAncien), nouveau, champ.Type))
      AListe.push_back(CreerParametreDeType(champ.Type, nouveau, champ.Cle));
  }
}

// The fields whose key the dictionary holds; AVariante gives a second key
// looked up when the first is absent.
template <class R>
void AppliquerPresents(const std::vector<TChampRecord<R>>& AChamps,
                       const TDictionnaireParametres& ADictionnaire, R& ARecord,
                       const std::function<std::string(const std::string&)>& AVariante = {}) {
  // A field whose key is absent keeps the value already in ARecord. The caller must therefore
  // start from the current record, not from an empty one, as the dictionary may hold only the
  // fields that changed.
  for (const TChampRecord<R>& champ : AChamps) {
    std::string nom = champ.Cle;
    if (!ADictionnaire.GetParametre(nom) && AVariante) nom = AVariante(nom);
    // An empty name means that the variant offers no second key for this field.
    if (nom.empty() || !ADictionnaire.GetParametre(nom)) continue;
    champ.Ecrire(ARecord, LireParametreDeType(ADictionnaire, champ.Type, nom));
  }
}

}  // namespace

void EnregistrerParametresTachesAuto() {
  DeclarerChainesRessources(kChaines);
}

// Returns the first message that applies, or an empty string when the record is acceptable. With
// the product search off nothing else is checked, even if the automatic export is on and its URL
// is empty. With it on, a missing recipient is reported before an empty establishment number, and
// the URL is required only for the automatic export.
std::string VerifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AInfo,
                                           const std::string& ANumeroEtablissement) {
  if (!AInfo.RechercheParIdProduit) return {};
  if (AInfo.Destinataire == DEIP_Aucun) return ChaineRessource(kSDestinataire);
  if (ANumeroEtablissement.empty()) return ChaineRessource(kSNumeroEtablissement);
  if (AInfo.ExportAutoActif && AInfo.UrlExport.empty()) return ChaineRessource(kSUrl);
  return {};
}

const TypeParametresExportAutoICal& TParametresTachesAuto::GetParametresExportAutoICal(
    int32_t AType) const {
  return ElementVerifie(FExportsICal, AType);
}

// Without a publisher the notification is dropped. The argument travels in a std::any, which a
// receiver can only take out as the exact type put in: a bool for the exports, an int32_t for the
// calendar exports.
void TParametresTachesAuto::Notifier(std::string_view ANom, std::any AArgument) {
  if (FPublisher)
    FPublisher->NotifierParametreBase(*this, cNotifApresModification, AArgument, ANom);
}

// Common path of the two kinds of export. AStocke refers to the stored slot itself, so the
// differences must be computed before it is overwritten.
void TParametresTachesAuto::ModifierExport(int32_t ANumero, bool ASurParametresClientServeur,
                                           TypeParametresExportAuto& AStocke,
                                           const TypeParametresExportAuto& AValeur) {
  // The list starts with "CS", which tells the replay which of the two slots to change. Changing
  // only the export hour thus gives two entries, "CS" and "HE".
  TypeTableauParametres liste = {CreerParametreBooleen(ASurParametresClientServeur, "CS").get()};
  AjouterDifferences(ANumero == kNumeroExport ? ChampsExport() : ChampsExportBaseENT(), AStocke,
                     AValeur, liste);
  // One entry means that "CS" is alone and no field differs; nothing is saved, recorded or
  // notified.
  if (liste.size() == 1) return;
  // The snapshot has to precede the assignment, otherwise it would already contain the new values.
  SauvegarderPourRollback();
  AStocke = AValeur;
  // The change is recorded only when ModificationAutorisee() returns false.
  if (!ModificationAutorisee()) EnregistrerModification(ANumero, liste, false);
  // Sent also when the change is not recorded.
  Notifier(ANumero == kNumeroExport ? "PEXPORTCV" : "PSEEXPORT", ASurParametresClientServeur);
}

void TParametresTachesAuto::SetParametresExportAuto(bool ASurParametresClientServeur,
                                                    const TypeParametresExportAuto& AValeur) {
  // Slot 1 holds the client-server settings and slot 0 the others.
  ModifierExport(kNumeroExport, ASurParametresClientServeur,
                 FExports[ASurParametresClientServeur ? 1 : 0], AValeur);
}

void TParametresTachesAuto::SetParametresExportBaseENT(bool ASurParametresClientServeur,
                                                       const TypeParametresExportAuto& AValeur) {
  ModifierExport(kNumeroExportBaseENT, ASurParametresClientServeur,
                 FExportsBaseENT[ASurParametresClientServeur ? 1 : 0], AValeur);
}

void TParametresTachesAuto::SetParametresLectureAutoZav(
    const TypeParametresLectureAutoZav& AValeur) {
  TypeTableauParametres liste;
  AjouterDifferences(ChampsLectureZav(), FLectureZav, AValeur, liste);
  if (liste.empty()) return;
  SauvegarderPourRollback();
  FLectureZav = AValeur;
  // Recorded without testing ModificationAutorisee(), with true as the last argument where the
  // other setters pass false, and with no notification.
  EnregistrerModification(kNumeroLectureAutoZav, liste, true);
}

// Stores the record without validating it; ModifierInfoExportCasIdProduit is the entry point that
// checks first.
void TParametresTachesAuto::SetInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AValeur) {
  TypeTableauParametres liste;
  AjouterDifferences(ChampsExportCas(), FExportCas, AValeur, liste);
  if (liste.empty()) return;
  SauvegarderPourRollback();
  FExportCas = AValeur;
  if (!ModificationAutorisee()) EnregistrerModification(kNumeroExportCasIdProduit, liste, false);
}

void TParametresTachesAuto::SetParametresExportAutoICal(
    int32_t AType, const TypeParametresExportAutoICal& AValeur) {
  // Resolves the slot before anything is compared or saved. It is a reference, so the assignment
  // below changes the stored array.
  TypeParametresExportAutoICal& stocke = ElementVerifie(FExportsICal, AType);
  TypeTableauParametres liste;
  AjouterDifferences(ChampsExportICal(AType), stocke, AValeur, liste);
  if (liste.empty()) return;
  SauvegarderPourRollback();
  stocke = AValeur;
  if (!ModificationAutorisee()) EnregistrerModification(kNumeroExportICal, liste, false);
  Notifier("PEXPICAL", int32_t{0});
}

// Throws with the first validation message before anything is touched, so a refused record leaves
// the stored one unchanged.
void TParametresTachesAuto::ModifierInfoExportCasIdProduit(
    const TypeInfoExportCasIdProduit& AValeur, const std::string& ANumeroEtablissement) {
  const std::string message = VerifierInfoExportCasIdProduit(AValeur, ANumeroEtablissement);
  if (!message.empty()) throw Exception(message);
  SetInfoExportCasIdProduit(AValeur);
}

// Fills the records directly, without snapshot, recorded change or notification. Both slots of
// each export start out the same.
void TParametresTachesAuto::InitialiserValeursParDefaut() {
  TypeParametresExportAuto exportParDefaut;
  exportParDefaut.TypeModif = {MEACV_ZAV, MEACV_ABS, MEACV_GAEV, MEACV_RESS};
  exportParDefaut.HeureExport = 480;
  exportParDefaut.HeureFixe = true;
  exportParDefaut.PeriodeExport = TypeDuree(1);
  FExports = {exportParDefaut, exportParDefaut};
  FExportsBaseENT = {exportParDefaut, exportParDefaut};

  // Clears the whole record first, so the fields not set below return to the defaults of their
  // type.
  FLectureZav = {};
  FLectureZav.IntervalleDImport = 2;
  // The base file's folder, with its final separator; empty without a stored record.
  const std::string dossier = DossierFichierBase(*this);
  // The emptiness test must come first, since back() on an empty string is undefined. "/data/base"
  // becomes "/data/base/", "/data/" stays as it is, and an empty folder stays empty instead of
  // becoming the root "/".
  FLectureZav.RepertoireDeLecture =
      dossier.empty() || dossier.back() == '/' ? dossier : dossier + "/";

  TypeParametresExportAutoICal iCal;
  iCal.HeureFixe = true;
  iCal.HeureExport = 480;
  iCal.PeriodeExport = TypeDuree(1);
  // Every calendar export starts with the same settings.
  FExportsICal.fill(iCal);
}

void TParametresTachesAuto::AppliquerModification(int32_t AIndice,
                                                  const TDictionnaireParametres& AParametres) {
  switch (AIndice) {
    case kNumeroExport:
    case kNumeroExportBaseENT: {
      const bool clientServeur = AParametres.GetBooleen("CS");
      // A copy is needed: the setter compares it with the stored record, and values written
      // straight into that record would show no difference, so nothing would be saved or notified.
      TypeParametresExportAuto valeur = AIndice == kNumeroExport
                                            ? GetParametresExportAuto(clientServeur)
                                            : GetParametresExportBaseENT(clientServeur);
      AppliquerPresents(AIndice == kNumeroExport ? ChampsExport() : ChampsExportBaseENT(),
                        AParametres, valeur);
      if (AIndice == kNumeroExport)
        SetParametresExportAuto(clientServeur, valeur);
      else
        SetParametresExportBaseENT(clientServeur, valeur);
      break;
    }
    case kNumeroLectureAutoZav: {
      TypeParametresLectureAutoZav valeur = FLectureZav;
      // A date under the bare "DAT" (as the data server sends it) goes to
      // every date that has no value of its own.
      const std::string datCommune(kCleDateGeneration);
      // If the dictionary holds "DAT" and "DAT3", position 3 takes "DAT3" and the other eight
      // positions take "DAT". An absent key such as "REP" gets an empty variant and its field is
      // left alone.
      AppliquerPresents<Z>(ChampsLectureZav(), AParametres, valeur,
                           [&datCommune](const std::string& ANom) {
                             return ANom.starts_with(datCommune) ? datCommune : std::string();
                           });
      SetParametresLectureAutoZav(valeur);
      break;
    }
    case kNumeroExportCasIdProduit:
      // Written straight in: no snapshot, no record.
      AppliquerPresents(ChampsExportCas(), AParametres, FExportCas);
      break;
    case kNumeroExportICal:
      // The dictionary does not name the type separately; it is part of the keys. With only "AC3"
      // present, type 3 is changed, and for the other types the copy equals the stored record, so
      // the setter returns at once.
      for (int32_t type = 0; type < kNombreExportsAutoICal; ++type) {
        TypeParametresExportAutoICal valeur = FExportsICal[static_cast<size_t>(type)];
        AppliquerPresents(ChampsExportICal(type), AParametres, valeur);
        SetParametresExportAutoICal(type, valeur);
      }
      break;
    // An unknown number is ignored without an error.
    default:
      break;
  }
}

namespace {
// AAvec2012 mirrors the field lists: Export2012 belongs to the plain exports only, so the other
// kind must not put it in the stream.
void ChampsExportAuto(TFluxChamps& AFlux, TypeParametresExportAuto& AValeur, bool AAvec2012) {
  AFlux.Booleen(AValeur.Activer);
  AFlux.Ensemble(AValeur.TypeModif);
  AFlux.Booleen(AValeur.ExportOnSave);
  AFlux.Booleen(AValeur.ExportPourTousEtabs);
  AFlux.Cardinal(AValeur.HeureExport);
  AFlux.Booleen(AValeur.HeureFixe);
  AFlux.Duree(AValeur.PeriodeExport);
  if (AAvec2012) AFlux.Booleen(AValeur.Export2012);
}

template <class X>
void Ordinal(TFluxChamps& AFlux, X& AValeur) {
  // The enumeration passes through a local uint32_t because Cardinal works on that type. The
  // assignment afterwards carries whatever the stream left in the local back to the field, and
  // writes the same value back when it left it unchanged.
  uint32_t valeur = static_cast<uint32_t>(AValeur);
  AFlux.Cardinal(valeur);
  AValeur = static_cast<X>(valeur);
}
}  // namespace

// Fields are identified by their order alone. Both slots of the plain exports come first, then
// both of the other kind, the reading record, the product export and the calendar exports. A new
// field placed in the middle would shift all that follow.
void TParametresTachesAuto::Champs(TFluxChamps& AFlux) {
  for (TypeParametresExportAuto& valeur : FExports) ChampsExportAuto(AFlux, valeur, true);
  for (TypeParametresExportAuto& valeur : FExportsBaseENT) ChampsExportAuto(AFlux, valeur, false);
  Ordinal(AFlux, FLectureZav.FrequenceDActivation);
  AFlux.DateTime(FLectureZav.HeureImport);
  AFlux.Cardinal(FLectureZav.IntervalleDImport);
  AFlux.Texte(FLectureZav.RepertoireDeLecture);
  AFlux.Tableau(FLectureZav.DateGenerationZav, &TFluxChamps::DateTime);
  AFlux.Ensemble(FLectureZav.MessagesDAlerte);
  AFlux.DateTime(FLectureZav.DateTimeProchainImportAutoZav);
  Ordinal(AFlux, FLectureZav.ImportAutomatiqueDe);
  AFlux.Booleen(FLectureZav.IgnorerGAEV);
  AFlux.Booleen(FLectureZav.ForcerAffectationRessources);
  AFlux.Booleen(FLectureZav.MisEnPause);
  AFlux.Booleen(FExportCas.RechercheParIdProduit);
  Ordinal(AFlux, FExportCas.Destinataire);
  AFlux.Texte(FExportCas.CodeRapprochement);
  AFlux.Texte(FExportCas.UrlExport);
  AFlux.Booleen(FExportCas.ExportAutoActif);
  // The number of calendar records in the stream is the size of the array, and no count is passed
  // here, so changing that size changes the layout.
  for (TypeParametresExportAutoICal& valeur : FExportsICal) {
    AFlux.Booleen(valeur.Activer);
    AFlux.Booleen(valeur.ExportOnSave);
    AFlux.Cardinal(valeur.HeureExport);
    AFlux.Booleen(valeur.HeureFixe);
    AFlux.Duree(valeur.PeriodeExport);
  }
}

}  // namespace calvane
