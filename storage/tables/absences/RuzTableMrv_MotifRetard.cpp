#include "storage/tables/absences/RuzTableMrv_MotifRetard.h"

#include <array>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"

namespace calvane {

namespace {

// The labels of the predefined reasons, by origin - 1.
constexpr std::array<TChaineRessource, 14> kLibellesMotifsRetard = {{
    {"RuzTableMrv_MotifRetard_SConvocationAdministrative", 78040, "CONVOCATION ADMINISTRATIVE"},
    {"RuzTableMrv_MotifRetard_SDivers", 78041, "DIVERS"},
    {"RuzTableMrv_MotifRetard_SProblemeDeReveil", 78042, "PROBLEME DE REVEIL"},
    {"RuzTableMrv_MotifRetard_SProblemeDeTransport", 78043, "PROBLEME DE TRANSPORT"},
    {"RuzTableMrv_MotifRetard_SRaisonsFamiliales", 78044, "RAISONS FAMILIALES"},
    {"RuzTableMrv_MotifRetard_SRDVAssistanteSociale", 78045, "RDV ASSISTANTE SOCIALE"},
    {"RuzTableMrv_MotifRetard_SRDVCOP", 78046, "RDV COP"},
    {"RuzTableMrv_MotifRetard_SRDVMedecinScolaire", 78047, "RDV MEDECIN SCOLAIRE"},
    {"RuzTableMrv_MotifRetard_SRDVMedicalExterieur", 78048, "RDV MEDICAL EXTERIEUR"},
    {"RuzTableMrv_MotifRetard_SReunionAutre", 78049, "REUNION (AUTRE)"},
    {"RuzTableMrv_MotifRetard_SReunionDelegue", 78050, "REUNION DELEGUE"},
    {"RuzTableMrv_MotifRetard_SReunionFSE", 78051, "REUNION FSE"},
    {"RuzTableMrv_MotifRetard_SSansExcuses", 78052, "SANS EXCUSES"},
    {"RuzTableMrv_MotifRetard_SMotifNonEncoreConnu", 78053, "Motif non encore connu"},
}};

struct TMotifRetardParDefaut {
  const char* Code;
  TColor Couleur;
};

constexpr std::array<TMotifRetardParDefaut, 14> kMotifsRetardParDefaut = {{
    {"CA", 0xFFFF00},
    {"DI", 0xFF00FF},
    {"PR", 0xFF0000},
    {"TR", 0x00FFFF},
    {"RF", 0x00FF00},
    {"RA", 0x0000FF},
    {"RC", 0x808000},
    {"MS", 0x800080},
    {"RM", 0x800000},
    {"RE", 0x008000},
    {"RD", 0x008080},
    {"RF", 0x000080},
    {"SE", 0xFFFF00},
    {"MNC", 0xFFFFFF},
}};

constexpr uint8_t kOrigineMotifRetardNonEncoreConnu =
    static_cast<uint8_t>(TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu);

template <class TRuz, class TTable>
void CopierMotifRetard(const TTable& ATable, const TRuz& ARuz, TypeMotifRetard& AArticle,
                       TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.OrigineCreation = ARuz.OrigineCreation;
  AArticle.Code = ARuz.Code;
  AArticle.Libelle = ARuz.Libelle;
  AArticle.Couleur = ARuz.Couleur;
  AArticle.NumeroLettreType =
      ATable.IdentVersNumero(ATable.RuzBaseMrv().template TableDeClasse<TXiLettreType>(),
                             ARuz.IdentLettreType, false, AErreur);
  AArticle.NumeroSMSType = ATable.IdentVersNumero(
      ATable.RuzBaseMrv().template TableDeClasse<TXiSMSType>(), ARuz.IdentSMSType, false, AErreur);
  AArticle.Dispense = ARuz.Dispense;
}

}  // namespace

bool MotifRetardADispositionParents(uint8_t AOrigine) {
  return AOrigine == 2 || AOrigine == 4 || AOrigine == 5;
}

void FixerMotifRetardNonEncoreConnu(TypeMotifRetard& AMotif) {
  const size_t rang = static_cast<size_t>(kOrigineMotifRetardNonEncoreConnu) - 1;
  AMotif.Libelle = ChaineRessource(kLibellesMotifsRetard[rang]);
  AMotif.Code = kMotifsRetardParDefaut[rang].Code;
  AMotif.Dispense = false;
  AMotif.ADispositionParents = false;
}

void TRuzMotifRetard::RuzVersArticle(const TypeRuzMotifRetard& ARuz, TypeMotifRetard& AArticle,
                                     uint8_t, TRef<IErreur>& AErreur) {
  CopierMotifRetard(*this, ARuz, AArticle, AErreur);
  AArticle.ADispositionParents = ARuz.ADispositionParents;
}

void TRuzMotifRetard::ArticleVersRuz(const TypeMotifRetard& AArticle, TypeRuzMotifRetard& ARuz,
                                     uint8_t AMode, uint32_t, TRef<IErreur>& AErreur) {
  if (AMode == kModeSuppression) return;
  ARuz.Ident = AArticle.Ident;
  ARuz.OrigineCreation = AArticle.OrigineCreation;
  ARuz.Code = AArticle.Code;
  ARuz.Libelle = AArticle.Libelle;
  ARuz.Couleur = AArticle.Couleur;
  ARuz.IdentLettreType = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiLettreType>(),
                                         AArticle.NumeroLettreType, false, AErreur);
  ARuz.IdentSMSType = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiSMSType>(),
                                      AArticle.NumeroSMSType, false, AErreur);
  ARuz.Dispense = AArticle.Dispense;
  ARuz.ADispositionParents = AArticle.ADispositionParents;
}

void TRuzMotifRetardMrvAvant23_0_0::RuzVersArticle(const TypeRuzMotifRetardMrvAvant23_0_0& ARuz,
                                                   TypeMotifRetard& AArticle, uint8_t,
                                                   TRef<IErreur>& AErreur) {
  CopierMotifRetard(*this, ARuz, AArticle, AErreur);
  AArticle.ADispositionParents =
      MotifRetardADispositionParents(static_cast<uint8_t>(ARuz.OrigineCreation));
}

void TGestionnaireArticlesInitiauxMotifRetard::AssurerMotif(uint8_t AOrigine,
                                                            bool ACreationInterdite) {
  const auto origine = static_cast<TypeOrigineCreationMotifRetard>(AOrigine);
  if (FTable.MotifPredefini(origine) != 0) return;
  const size_t rang = static_cast<size_t>(AOrigine) - 1;
  const std::string libelle = ChaineRessource(kLibellesMotifsRetard[rang]);
  uint32_t numero = FTable.MotifDeLibelle(libelle);
  if (numero == 0 && !ACreationInterdite) {
    TypeMotifRetard motif = FTable.NouvelArticle();
    motif.OrigineCreation = origine;
    motif.Libelle = libelle;
    motif.Code = kMotifsRetardParDefaut[rang].Code;
    motif.Couleur = kMotifsRetardParDefaut[rang].Couleur;
    motif.ADispositionParents = MotifRetardADispositionParents(AOrigine);
    try {
      numero = FTable.Creer(motif);
      FJournal.push_back("CreerSurModele " + std::to_string(numero));
    } catch (const std::exception&) {
      numero = 0;
    }
  }
  if (numero == 0 || ACreationInterdite) return;
  TypeMotifRetard motif = FTable.Donnees(numero);
  if (motif.OrigineCreation == origine) return;
  // A user's reason of the same label becomes the predefined one.
  if (AOrigine == kOrigineMotifRetardNonEncoreConnu) FixerMotifRetardNonEncoreConnu(motif);
  motif.OrigineCreation = origine;
  FTable.Modifier(numero, motif);
  FJournal.push_back("Modifier " + std::to_string(numero));
}

void TGestionnaireArticlesInitiauxMotifRetard::CreerArticlesSysteme(bool ACreationInterdite) {
  AssurerMotif(kOrigineMotifRetardNonEncoreConnu, ACreationInterdite);
}

void TGestionnaireArticlesInitiauxMotifRetard::CreerArticlesParDefaut(
    uint32_t ANombreArticlesAvant) {
  if (ANombreArticlesAvant != 0) return;
  for (uint8_t origine = 1; origine < kOrigineMotifRetardNonEncoreConnu; ++origine)
    AssurerMotif(origine, false);
}

TRuzXi* InstancierTableStockee(const TXiMotifRetard*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiMotifRetard;
  TRuzXi* table = nullptr;
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{23}))
    table = ARuzBase.AjouterTable<TRuzMotifRetardMrvAvant23_0_0, X>(APremiereVersion, ANom);
  else
    table = ARuzBase.AjouterTable<TRuzMotifRetard, X>(APremiereVersion, ANom);
  if (auto* motifs = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxMotifRetard>(*motifs));
  return table;
}

void EnregistrerRuzTableMrv_MotifRetard() {
  DeclarerChainesRessources(kLibellesMotifsRetard);
}

}  // namespace calvane
