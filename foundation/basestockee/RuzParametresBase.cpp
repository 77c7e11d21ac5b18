/*
 * Ties a parameter block to its base and frames its fields in the base file. After construction a
 * record installs itself in the block as its persistence and gives it the base's relay; from then
 * on the block's changes pass through the record to the base under the record's name. Reading and
 * writing run the block's serialiser with a record in place, lent for the call if the block has
 * none. The dictionary owns the records and detaches them before they are freed.
 */
#include "foundation/basestockee/RuzParametresBase.h"

#include "foundation/erreurs/ExceptionLectureFichier.h"
#include "foundation/texte/ChaineRessource.h"
#include "platform/texte/Casse.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSNomIncorrect{"RuzParametresBase_SNomIncorrect", 61841,
                                          "Nom de paramètres de base incorrect (décalage ?)"};
constexpr TChaineRessource kSCanaryParametres{"RuzParametresBase_SCanary", 61842,
                                              "Canary non vérifié (décalage ?)"};

[[noreturn]] void LeverLecture(const TChaineRessource& ATexte) {
  throw EExceptionLectureFichier(Creer<TErreur>(ChaineRessource(ATexte)));
}

// A block that knows no record (a detached copy's) is shown this one for the
// length of a read or a write, so that its fields come framed by the name.
class TPretPersistanceRuzParametres {
 public:
  // FPrete is settled once, before the loan: a block that already has a persistence keeps it, and
  // the destructor takes back only what this object lent.
  TPretPersistanceRuzParametres(TParametresBase& AParametres, TRuzParametresBase& ARecord)
      : FParametres(AParametres), FPrete(!AParametres.Persistance()) {
    if (FPrete) FParametres.SetPersistance(TRef<IPersistanceParametresBase>(&ARecord));
  }
  TPretPersistanceRuzParametres(const TPretPersistanceRuzParametres&) = delete;
  TPretPersistanceRuzParametres& operator=(const TPretPersistanceRuzParametres&) = delete;
  ~TPretPersistanceRuzParametres() {
    if (FPrete) FParametres.SetPersistance(nullptr);
  }

 private:
  TParametresBase& FParametres;
  bool FPrete;
};

}  // namespace

void EnregistrerRuzParametresBase() {
  static constexpr TChaineRessource chaines[] = {kSNomIncorrect, kSCanaryParametres};
  DeclarerChainesRessources(chaines);
}

TRuzParametresBase::TRuzParametresBase(TRuzBaseTrans& ARuzBase, TParametresBase* AParametres,
                                       std::string ANom)
    : FNom(std::move(ANom)), FRuzBase(ARuzBase), FParametres(AParametres) {}

// Not detached here: freed while the block still held it, it lives on until
// the block lets it go, and the block may be gone by then.
TRuzParametresBase::~TRuzParametresBase() = default;

void TRuzParametresBase::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  // A record over a detached copy leaves the block untouched and FAttache false, so Detacher has
  // nothing to undo and Lire and Ecrire fall back on the loan.
  if (!FParametres || FRuzBase.Etat(TRuzBase::kEtatCopieDetachee)) return;
  FParametres->SetPersistance(TRef<IPersistanceParametresBase>(this));
  FParametres->SetBaseTrans(FRuzBase.Relais());
  FAttache = true;
}

void TRuzParametresBase::Detacher() {
  // FAttache makes a second call harmless, and keeps a record that never attached itself from
  // clearing a persistence set by another.
  if (!FAttache || !FParametres) return;
  FAttache = false;
  FParametres->SetPersistance(nullptr);
  FParametres->SetBaseTrans(nullptr);
}

void TRuzParametresBase::EnregistrerModification(int32_t AIndice,
                                                 const TypeTableauParametres& AValeur, bool) {
  // The flag for multiple changes plays no part here: each call passes one index and its value to
  // the base.
  FRuzBase.ModifierParametre(FNom, AIndice, AValeur);
}

bool TRuzParametresBase::ModificationAutorisee() {
  // The refusal comes before the session is touched, so a refused change does not open one. A
  // granted one can, which makes this more than a plain question.
  if (FRuzBase.GetEcritureCommandes()) return false;
  // A change of a loaded base's parameters opens its work session.
  if (FRuzBase.EstChargee()) FRuzBase.GetSession()->Commencer();
  return true;
}

void TRuzParametresBase::EcrireEntete(IFormatter& AFormateur) {
  AFormateur.EcrireString(FNom);
}

void TRuzParametresBase::LireEntete(IFormatter& AFormateur) {
  std::string nom;
  AFormateur.LireString(nom);
  // Case is ignored: for a record named "Taux", a stored "TAUX" passes and "Taux2" raises. The
  // name has been consumed by then, so the stream is not back at the start of the record.
  if (EnMinuscules(nom) != EnMinuscules(FNom)) LeverLecture(kSNomIncorrect);
}

void TRuzParametresBase::EcrireCanary(IFormatter& AFormateur) {
  AFormateur.EcrireLongWord(kCanary);
}

void TRuzParametresBase::LeverCanaryNonVerifie() {
  LeverLecture(kSCanaryParametres);
}

void TRuzParametresBase::LireCanary(IFormatter& AFormateur) {
  uint32_t valeur = 0;
  AFormateur.LireLongWord(valeur);
  if (valeur != kCanary) LeverLecture(kSCanaryParametres);
}

void TRuzParametresBase::Lire(IFormatter& AFormateur) {
  // Without a block the name is still read and checked, which leaves the stream just after it,
  // matching what Ecrire puts there.
  if (!FParametres) return LireEntete(AFormateur);
  // The loan has to last for the whole call; as a local object it is also taken back when the name
  // check or a field raises.
  TPretPersistanceRuzParametres pret(*FParametres, *this);
  TFSPersistanceParametresBase::Format().DeserialiserInterface(
      static_cast<IFSPersistanceParametresBase&>(*FParametres), AFormateur);
}

void TRuzParametresBase::Ecrire(IFormatter& AFormateur) {
  if (!FParametres) return EcrireEntete(AFormateur);
  TPretPersistanceRuzParametres pret(*FParametres, *this);
  TFSElements::Format().SerialiserInterface(static_cast<IFSElements&>(*FParametres), AFormateur);
}

TDictionnaireRuzParametresBase::~TDictionnaireRuzParametresBase() {
  // The map frees the records only after this body, so each block has let go of its record first.
  // The blocks of attached records must therefore still exist when the dictionary is destroyed.
  for (auto& [nom, parametres] : FParametres) parametres->Detacher();
}

void TDictionnaireRuzParametresBase::AjouterRuzParametresBase(
    std::unique_ptr<TRuzParametresBase> ARuzParametresBase) {
  const std::string nom = ARuzParametresBase->GetNom();
  // Checked first because emplace would not report a duplicate by itself. Keys are compared with
  // case, unlike LireEntete: "Taux" and "TAUX" are two entries here.
  if (FParametres.contains(nom)) throw EListError("Paramètres de base en double : " + nom);
  FParametres.emplace(nom, std::move(ARuzParametresBase));
}

TRuzParametresBase* TDictionnaireRuzParametresBase::GetParametre(const std::string& ANom) const {
  auto i = FParametres.find(ANom);
  // The dictionary keeps ownership: the pointer is good only as long as the dictionary lives.
  return i == FParametres.end() ? nullptr : i->second.get();
}

}  // namespace calvane
