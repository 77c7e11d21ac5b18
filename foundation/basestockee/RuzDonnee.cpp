/*
 * Writes and reads one named datum in fixed steps whose errors are gathered and raised once, and
 * finds such a datum by name for other readers. Serialiser and Deserialiser follow the same
 * pattern over the hooks that concrete data fill in.
 */
#include "foundation/basestockee/RuzDonnee.h"

#include "foundation/basestockee/TitreErreurDiffere.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSErreurSerialisation{"RuzDonnee_SErreurSerialisation", 61701,
                                                 "Erreur de sérialisation RuzDonnee %s"};
constexpr TChaineRessource kSErreurDeserialisation{"RuzDonnee_SErreurDeserialisation", 61702,
                                                   "Erreur de désérialisation RuzDonnee %s"};
constexpr TChaineRessource kSRuzDonneeInconnue{"RuzDonnee_SDonneeInconnue", 61703,
                                               "Donnée \"%s\" inconnue de la base"};

}  // namespace

void TCustomRuzDonnee::SetEnvoiPartiel(bool AValeur) {
  if (AValeur == FEnvoiPartiel) return;
  // Stored before the hook runs, so the hook already sees the new value, which also stays if the
  // hook raises.
  FEnvoiPartiel = AValeur;
  if (AValeur)
    DebuterEnvoiPartiel();
  else
    TerminerEnvoiPartiel();
}

void TCustomRuzDonnee::Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation&) {
  TTitreErreurDiffere titre(kSErreurSerialisation, FNom);
  TRef<IErreur> total;
  TRef<IErreur> etape;
  AvantEcriture(etape);
  titre.AttacherA(etape, total);
  // Emptied between steps: a step that leaves the reference untouched would otherwise have the
  // previous step's error attached a second time.
  etape.Reset();
  EcrireEntete(AFormateur, etape);
  titre.AttacherA(etape, total);
  etape.Reset();
  EcrireDonnees(AFormateur, etape);
  titre.AttacherA(etape, total);
  etape.Reset();
  ApresEcriture(etape);
  titre.AttacherA(etape, total);
  // The total is still null when no step reported an error. If EcrireEntete alone reports one,
  // EcrireDonnees and ApresEcriture have already run when this raises.
  if (total) throw EExceptionSerializationRuzDonnee(total);
}

void TCustomRuzDonnee::Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation&) {
  TTitreErreurDiffere titre(kSErreurDeserialisation, FNom);
  TRef<IErreur> total;
  TRef<IErreur> etape;
  AvantLecture(etape);
  titre.AttacherA(etape, total);
  etape.Reset();
  LireEntete(AFormateur, etape);
  titre.AttacherA(etape, total);
  etape.Reset();
  LireDonnees(AFormateur, etape);
  titre.AttacherA(etape, total);
  etape.Reset();
  ApresLecture(etape);
  titre.AttacherA(etape, total);
  if (total) throw EExceptionDeserializationRuzDonnee(total);
}

TCustomRuzDonnee* RuzDonneeDuContexte(IFormatter& AFormateur, const std::string& ANom) {
  const TRef<IContexteSerialisation> contexte = AFormateur.GetContexte();
  // An object of another class under that name gives null as well, so RuzDonneeExigee reports it
  // as unknown too.
  return contexte ? dynamic_cast<TCustomRuzDonnee*>(contexte->GetObjetNomme(ANom)) : nullptr;
}

TCustomRuzDonnee& RuzDonneeExigee(IFormatter& AFormateur, const std::string& ANom) {
  TCustomRuzDonnee* donnee = RuzDonneeDuContexte(AFormateur, ANom);
  if (!donnee) throw EReadError(Formater(ChaineRessource(kSRuzDonneeInconnue), {ANom}));
  return *donnee;
}

void EnregistrerRuzDonnee() {
  static constexpr TChaineRessource chaines[] = {kSErreurSerialisation, kSErreurDeserialisation,
                                                 kSRuzDonneeInconnue};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
