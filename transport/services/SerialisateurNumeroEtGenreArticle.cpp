#include "transport/services/SerialisateurNumeroEtGenreArticle.h"

#include <algorithm>
#include <cstring>

#include "foundation/basestockee/RuzXiClientServeur.h"
#include "platform/erreurs/Exception.h"
#include "transport/services/TableDeLAppel.h"

namespace calvane {

namespace {

// A kind is one byte on the wire: there are no more tables than kinds.
constexpr int32_t kNombreMaximalGenres = 256;

[[noreturn]] void ErreurLectureGenre() {
  throw Exception("Erreur de lecture du flux");
}

// A copy of a step of the path; a record stands by its size alone, so that the
// path never holds the serialisers that hold it.
std::unique_ptr<TInfoParametreServiceInvocable> CopieEtape(
    const TInfoParametreServiceInvocable& AEtape) {
  TRef<ISerialisateurParametre> serialisateur = AEtape.FSerialisateur;
  if (auto* record = dynamic_cast<TSerialisateurParametreRecord*>(serialisateur.get())) {
    TRef<TSerialisateurParametreRecord> taille = Creer<TSerialisateurParametreRecord>();
    taille->FTaille = record->FTaille;
    serialisateur = taille;
  }
  auto copie = std::make_unique<TInfoParametreServiceInvocable>(AEtape.FNom, AEtape.FOffset,
                                                                AEtape.FModes, serialisateur);
  copie->FNePasLibererLaValeur = AEtape.FNePasLibererLaValeur;
  copie->FPlusieursParametres = AEtape.FPlusieursParametres;
  return copie;
}

}  // namespace

TSerialisateurNumeroEtGenreArticle::TSerialisateurNumeroEtGenreArticle()
    : TSerialisateurParametre(&TypeParametre<uint32_t>()) {}

TSerialisateurNumeroEtGenreArticle::TSerialisateurNumeroEtGenreArticle(
    const TListeInfoParametres& AChemin, const std::vector<TRuzXiClientServeur_*>& ATables)
    : TSerialisateurNumeroEtGenreArticle() {
  for (const TInfoParametreServiceInvocable* etape : AChemin)
    if (etape) FCheminGenre.FInfoParametres.push_back(CopieEtape(*etape));
  for (TRuzXiClientServeur_* table : ATables) {
    FTables.push_back(table ? table->GetXi() : nullptr);
    FNomsTables.push_back(table ? table->TCustomRuzDonnee::GetNom() : std::string());
  }
}

std::string TSerialisateurNumeroEtGenreArticle::CheminGenre() const {
  std::string chemin;
  for (const auto& etape : FCheminGenre.FInfoParametres) {
    if (!chemin.empty()) chemin += '.';
    chemin += etape->FNom;
  }
  return chemin;
}

TXiClientServeur_* TSerialisateurNumeroEtGenreArticle::TableDuGenre(uint8_t AGenre) const {
  return AGenre < FTables.size() ? FTables[AGenre] : nullptr;
}

TXiClientServeur_* TSerialisateurNumeroEtGenreArticle::TableDuGenre(uint8_t AGenre,
                                                                    IFormatter& AFormateur) const {
  // A kind whose table has a name never passes its number unchanged.
  if (AGenre >= FNomsTables.size() || FNomsTables[AGenre].empty()) return nullptr;
  return &TableDeLAppel(FTables[AGenre], AFormateur, FNomsTables[AGenre]);
}

void TSerialisateurNumeroEtGenreArticle::PreparerSelonAppel(
    const TInfoMethodeServiceInvocable& AMethode, const TCadreAppel& AAppel) {
  FGenreAppel.reset();
  const auto introuvable = [&]() -> Exception {
    return Exception("Genre de l'article introuvable dans l'appel de " + AMethode.FNom + " : " +
                     CheminGenre());
  };
  const auto& etapes = FCheminGenre.FInfoParametres;
  if (etapes.empty()) throw introuvable();

  // The outer parameter, then each field inwards.
  const TInfoParametreServiceInvocable* info = nullptr;
  void* adresse = nullptr;
  for (int32_t i = 0; i < AMethode.GetNombreParametres(); ++i) {
    const TInfoParametreServiceInvocable* p = AMethode.GetIEmeInfoParametre(i);
    if (MemeNomSansCasse(p->FNom, etapes.front()->FNom)) {
      if (static_cast<size_t>(i) >= AAppel.Nombre) throw introuvable();
      info = p;
      adresse = AAppel[static_cast<size_t>(i)];
      break;
    }
  }
  for (size_t e = 1; info && e < etapes.size(); ++e) {
    auto* record = dynamic_cast<TSerialisateurParametreRecord*>(info->FSerialisateur.get());
    const TTypeParametre* type = record ? record->TypeNatif() : nullptr;
    if (!type || type->Champs.size() != static_cast<size_t>(record->FInfoChamps.Nombre()))
      throw introuvable();
    info = nullptr;
    for (int32_t c = 0; c < record->FInfoChamps.Nombre(); ++c)
      if (MemeNomSansCasse(record->FInfoChamps.Item(c)->FNom, etapes[e]->FNom)) {
        info = record->FInfoChamps.Item(c);
        adresse = type->Champs[static_cast<size_t>(c)].Adresse(adresse);
        break;
      }
  }
  if (!info || !adresse || !info->FSerialisateur) throw introuvable();

  // The kind as its value lies in memory: an ordinal of up to four bytes.
  const auto* serialisateur =
      dynamic_cast<const TSerialisateurParametre*>(info->FSerialisateur.get());
  const size_t taille = serialisateur && serialisateur->TypeNatif()
                            ? serialisateur->TypeNatif()->TailleNative
                            : static_cast<size_t>(info->FSerialisateur->TailleMemoire());
  if (taille == 0 || taille > 4) throw introuvable();
  uint8_t octets[4] = {};
  std::memcpy(octets, adresse, taille);
  const uint32_t genre = static_cast<uint32_t>(octets[0]) | static_cast<uint32_t>(octets[1]) << 8 |
                         static_cast<uint32_t>(octets[2]) << 16 |
                         static_cast<uint32_t>(octets[3]) << 24;
  if (genre >= kNombreMaximalGenres)
    throw Exception("Genre d'article hors limites : " + std::to_string(genre));
  FGenreAppel = static_cast<uint8_t>(genre);
}

std::unique_ptr<TConteneurParametre> TSerialisateurNumeroEtGenreArticle::CreerConteneur(
    const std::string& ANom) {
  return std::make_unique<TConteneurNumeroEtGenreArticle>(ANom);
}

void TSerialisateurNumeroEtGenreArticle::CopierMemoire(const void* ASource, void* ADestination,
                                                       bool) {
  std::memcpy(ADestination, ASource, sizeof(uint32_t));
}

void TSerialisateurNumeroEtGenreArticle::ReinitialiserMemoire(void* AValeur, bool) {
  std::memset(AValeur, 0, sizeof(uint32_t));
}

int32_t TSerialisateurNumeroEtGenreArticle::Ecrire(uint8_t AGenre, uint32_t ANumero,
                                                   IFormatter& AFormateur) const {
  uint32_t valeur = ANumero;
  if (ANumero != 0)
    if (TXiClientServeur_* table = TableDuGenre(AGenre, AFormateur))
      valeur = table->IdentDeNumeroOuErreur(ANumero);
  // The kind first: one statement each, since arguments have no order.
  const int32_t genre = AFormateur.EcrireByte(AGenre);
  return TCustomFormateur::Combiner(genre, AFormateur.EcrireCardinal(valeur));
}

int32_t TSerialisateurNumeroEtGenreArticle::Lire(uint8_t& AGenre, uint32_t& ANumero,
                                                 IFormatter& AFormateur) const {
  uint32_t valeur = 0;
  const int32_t genre = AFormateur.LireByte(AGenre);
  const int32_t lus = TCustomFormateur::Combiner(genre, AFormateur.LireCardinal(valeur));
  ANumero = valeur;
  if (valeur != 0)
    if (TXiClientServeur_* table = TableDuGenre(AGenre, AFormateur))
      ANumero = table->NumeroDIdentOuErreur(valeur);
  return lus;
}

int32_t TSerialisateurNumeroEtGenreArticle::EcrireValeur(const void* AValeur,
                                                         IFormatter& AFormateur, bool) {
  if (!FGenreAppel) throw Exception("Genre de l'article inconnu : " + CheminGenre());
  uint32_t numero = 0;
  std::memcpy(&numero, AValeur, sizeof numero);
  return Ecrire(*FGenreAppel, numero, AFormateur);
}

int32_t TSerialisateurNumeroEtGenreArticle::LireValeur(void* AValeur, IFormatter& AFormateur,
                                                       bool) {
  uint8_t genre = 0;
  uint32_t numero = 0;
  const int32_t lus = Lire(genre, numero, AFormateur);
  std::memcpy(AValeur, &numero, sizeof numero);
  return lus;
}

int32_t TSerialisateurNumeroEtGenreArticle::ConteneurVersFormateur(TConteneurParametre& AConteneur,
                                                                   IFormatter& AFormateur,
                                                                   bool ASurPlace) {
  auto* conteneur = dynamic_cast<TConteneurNumeroEtGenreArticle*>(&AConteneur);
  if (!conteneur) return EcrireValeur(AConteneur.AdresseValeur(), AFormateur, ASurPlace);
  if (FGenreAppel) conteneur->FConteneurGenreArticle->FValeur = *FGenreAppel;
  return Ecrire(conteneur->FConteneurGenreArticle->FValeur, conteneur->FValeur, AFormateur);
}

int32_t TSerialisateurNumeroEtGenreArticle::FormateurVersConteneur(TConteneurParametre& AConteneur,
                                                                   IFormatter& AFormateur,
                                                                   bool ASurPlace) {
  auto* conteneur = dynamic_cast<TConteneurNumeroEtGenreArticle*>(&AConteneur);
  if (!conteneur) return LireValeur(AConteneur.AdresseValeur(), AFormateur, ASurPlace);
  return Lire(conteneur->FConteneurGenreArticle->FValeur, conteneur->FValeur, AFormateur);
}

bool TSerialisateurNumeroEtGenreArticle::Compatible(const TTypeParametre& AType) const {
  return AType.Genre == TypeGenreParametre::Ordinal && AType.Taille == 4;
}

void TSerialisateurNumeroEtGenreArticle::Serialiser(IFormatter& AFormateur,
                                                    const TCustomFormatSerialisation& AFormat) {
  TSerialisateurParametre::Serialiser(AFormateur, AFormat);
  FCheminGenre.Serialiser(AFormateur, TFSJustePourTailleMemoire::Format());
  AFormateur.EcrireLongInt(static_cast<int32_t>(FNomsTables.size()));
  for (const std::string& nom : FNomsTables) AFormateur.EcrireString(nom);
}

void TSerialisateurNumeroEtGenreArticle::Deserialiser(IFormatter& AFormateur,
                                                      const TCustomFormatSerialisation& AFormat) {
  TSerialisateurParametre::Deserialiser(AFormateur, AFormat);
  FCheminGenre.Deserialiser(AFormateur, TFSJustePourTailleMemoire::Format());
  int32_t nombre = 0;
  AFormateur.LireLongInt(nombre);
  // Each name takes at least its 4-byte length.
  if (nombre < 0 || nombre > kNombreMaximalGenres || nombre > AFormateur.GetFlux()->Restant() / 4)
    ErreurLectureGenre();
  FTables.clear();
  FNomsTables.clear();
  FGenreAppel.reset();
  for (int32_t i = 0; i < nombre; ++i) {
    std::string nom;
    AFormateur.LireString(nom);
    TRuzXiClientServeur_* table = RuzTableDuContexte(AFormateur, nom);
    FTables.push_back(table ? table->GetXi() : nullptr);
    FNomsTables.push_back(std::move(nom));
  }
}

void TSerialisateurNumeroEtGenreArticle::SerialiserPourTrace(IFormatter& AFormateur) {
  TSerialisateurParametre::SerialiserPourTrace(AFormateur);
  EcrireTraceTexte(AFormateur, "InfoParametreGenre", CheminGenre());
  AFormateur.DebutEcritureSection("Tables");
  for (const std::string& nom : FNomsTables)
    EcrireTraceTexte(AFormateur, "Table", nom.empty() ? "NIL" : nom);
  AFormateur.FinEcritureSection();
}

bool DeclarerSerialisateurNumeroEtGenreArticle(IInfoServiceInvocable& ADescription,
                                               std::string_view AMethode,
                                               std::string_view AParametreNumero,
                                               const std::vector<TRuzXiClientServeur_*>& ATables,
                                               std::string_view AParametreGenre) {
  TInfoMethodeServiceInvocable* methode = ADescription.GetInfoMethodeDeNom(AMethode);
  if (!methode) return false;
  // The list runs from the kind outwards; the path is kept from the outer
  // parameter inwards.
  TListeInfoParametres chemin = methode->GetListeInfoParametreDeNom(AParametreGenre);
  if (std::find(chemin.begin(), chemin.end(), nullptr) != chemin.end()) return false;
  std::reverse(chemin.begin(), chemin.end());
  return methode->SetSerialisateurParametre(
      AParametreNumero, Creer<TSerialisateurNumeroEtGenreArticle>(chemin, ATables));
}

void EnregistrerSerialisateursNumeroEtGenreArticle() {
  TObjetSerialisable::DeclarerMetaInfo<TSerialisateurNumeroEtGenreArticle>();
}

}  // namespace calvane
