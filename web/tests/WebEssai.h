/*
 * Puts time, the journal's output and the data server in memory, where a test can drive or read
 * them. The recorder checks Echec before it appends to Appels, so a call that fails leaves no
 * trace. The clock moves only through Avancer, which shifts its date and its tick count together.
 * The functions at the end insert rows through the table catalogue; CreerLignesSpecialesWebEssai
 * is meant for a fresh base, since it resets the parameters and creates most of its rows without
 * looking for existing ones.
 */
#pragma once

// What the tests of the web helpers share: a clock the test moves, a journal that keeps its
// lines, a data server that records the calls it receives, and the special rows of a base.

#include <functional>
#include <string>
#include <vector>

#include "http/commun/CustomJournal.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/etablissements/TableMrv_Contrat.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "sessions/horloge/HorlogeSessions.h"
#include "web/saisie/I_ServiceTrelvix.h"

namespace calvane {

// One call received by the data server: the method's number and its arguments as text.
struct TAppelTrelvixEssai {
  // 0 SaisieTrelvix, 1 ModifierLoginCAS, 2 RecupererInfosConnexion, 3 ModifierIDNathan, 4
  // Authentification, 5 MAJSemainesClotureesSiClotureAutomatique; -1 until set. Tests compare
  // these numbers, so keep them stable.
  int Methode = -1;
  // The arguments other than the payload, joined by commas with the connection identifier last;
  // empty for methods 4 and 5.
  std::string Arguments;
  // The payload as received. For method 0 it is the argument named AXML, and method 5 has none.
  std::string JSON;
};

class TServiceTrelvixEssai : public TObjetInterfacable, public virtual IServiceTrelvix {
  CALVANE_CLASSE(TServiceTrelvixEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceTrelvix)

 public:
  // Session 12, entry 7, a forced reply, files a and b and connection 0 are recorded as
  // "12,7,1,a;b;,0". Without a dictionary the file part is empty but its commas stay: "12,7,1,,0".
  void SaisieTrelvix(uint32_t ANumeroSession, uint32_t AIdSaisie, bool AAvecReponseForcee,
                     const std::string& AXML, TDictionnaireFlux* ADictionnaireFlux,
                     int32_t AIdentConnexion) override {
    Verifier();
    std::string fichiers;
    if (ADictionnaireFlux)
      for (const auto& [nom, flux] : ADictionnaireFlux->Flux()) fichiers += nom + ";";
    Appels.push_back({0,
                      std::to_string(ANumeroSession) + "," + std::to_string(AIdSaisie) + "," +
                          std::to_string(AAvecReponseForcee) + "," + fichiers + "," +
                          std::to_string(AIdentConnexion),
                      AXML});
  }
  void ModifierLoginCAS(const std::string& AJSON, int32_t AIdentConnexion) override {
    Verifier();
    Appels.push_back({1, std::to_string(AIdentConnexion), AJSON});
  }
  void RecupererInfosConnexion(uint32_t ANumeroSession, uint32_t AIdSaisie,
                               const std::string& AJSON, int32_t AIdentConnexion) override {
    Verifier();
    Appels.push_back({2,
                      std::to_string(ANumeroSession) + "," + std::to_string(AIdSaisie) + "," +
                          std::to_string(AIdentConnexion),
                      AJSON});
    // Runs after the call is recorded, so the callback already finds it in Appels, and before this
    // method returns to the dialogue. The test is needed because calling an empty std::function
    // throws.
    if (RecuperationRepondue) RecuperationRepondue(ANumeroSession, AIdSaisie);
  }
  // AIdSaisie comes after the JSON in this signature, unlike RecupererInfosConnexion, yet the
  // recorded text keeps the same order: session, entry, connection.
  void ModifierIDNathan(uint32_t ANumeroSession, const std::string& AJSON, uint32_t AIdSaisie,
                        int32_t AIdentConnexion) override {
    Verifier();
    Appels.push_back({3,
                      std::to_string(ANumeroSession) + "," + std::to_string(AIdSaisie) + "," +
                          std::to_string(AIdentConnexion),
                      AJSON});
  }
  void Authentification(const std::string& AJSON) override {
    Verifier();
    Appels.push_back({4, "", AJSON});
  }
  void MAJSemainesClotureesSiClotureAutomatique() override {
    Verifier();
    Appels.push_back({5, "", ""});
  }

  std::vector<TAppelTrelvixEssai> Appels;
  // Called while the recovery's call is still under way, as the data server's answer may come
  // back before its acknowledgement.
  std::function<void(uint32_t ANumeroSession, uint32_t AIdSaisie)> RecuperationRepondue;
  // While true, every method throws before recording anything; it stays so until the test sets it
  // back.
  bool Echec = false;

 private:
  void Verifier() const {
    if (Echec) throw Exception("connexion perdue");
  }
};

class THorlogeWebEssai : public THorlogeSessions {
 public:
  TDateTime Maintenant() const override { return FDate; }
  int64_t TicksMillisecondes() const override { return FTicks; }
  // Avancer(90) adds 90/86400 of a day to the date and 90000 to the ticks. The cast drops
  // fractions of a millisecond, so a step under 0.001 s moves the date but not the ticks.
  void Avancer(double ASecondes) {
    FDate += ASecondes / 86400;
    FTicks += static_cast<int64_t>(ASecondes * 1000);
  }

 private:
  // A quarter of the way through day 46000: Avancer(64800) reaches 46001 exactly, so shorter steps
  // stay within the same day.
  TDateTime FDate = 46000.25;
  int64_t FTicks = 1000000;
};

class TJournalWebEssai : public TCustomJournal {
 public:
  explicit TJournalWebEssai(const std::string& ANom) : TCustomJournal(ANom, false, 1, true, "") {}
  void EcrireLigne(const std::string& ATexte) override { Lignes.push_back(ATexte); }
  std::string GetTypeMime() override { return "text/plain"; }
  std::vector<std::string> Lignes;
};

// The rows a loaded base always holds and that new rows point to.
// The lateness reason that new lateness rows receive, made when the base has none.
inline uint32_t MotifRetardInconnuWebEssai(TBaseXi& ABase) {
  auto& motifs = TableDeBase<TXiMotifRetard>(ABase);
  // 0 means that the table knows no such reason; otherwise the existing row is reused, and
  // repeated calls add nothing.
  if (const uint32_t inconnu = motifs.GetMotifNonEncoreConnu()) return inconnu;
  TypeMotifRetard inconnu = motifs.NouvelArticle();
  inconnu.Libelle = "Motif non encore connu";
  inconnu.OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu;
  return motifs.Creer(inconnu);
}

// A file subject, the motive every sanction names, made when the base has none.
inline uint32_t ObjetDossierWebEssai(TBaseXi& ABase) {
  auto& objets = TableDeBase<TXiObjetDossier>(ABase);
  // Returns at the first number listed, whatever that subject's label; the creation below is
  // reached only when the list is empty.
  for (uint32_t objet : objets.ListeNumeros()) return objet;
  TypeObjetDossier objet = objets.NouvelArticle();
  objet.Libelle = "Comportement";
  return objets.Creer(objet);
}

inline void CreerLignesSpecialesWebEssai(TBaseXiMrv& ABase) {
  ABase.ReinitialiserParametres();
  auto& entetes = TableDeBase<TXiEntete>(ABase);
  TypeEnteteCP entete = entetes.NouvelArticle();
  entete.Libelle = "Principal";
  entete.OrigineCreation = OCE_Pre_Principal;
  // Creating the header is not enough: the table is also told which row is the principal one. The
  // empty contract and the empty subject below are declared in the same way.
  entetes.SetEntetePrincipal(entetes.Creer(entete));
  auto& etablissements = TableDeBase<TXiEtablissement>(ABase);
  TypeEtablissement etablissement = etablissements.NouvelArticle();
  etablissement.Nom = "Principal";
  auto& bases = TableDeBase<TXiEtablissementBase>(ABase);
  TypeEtablissementBase base = bases.NouvelArticle();
  // The school is created here, before the row that links it to the base, because that row carries
  // its number.
  base.NumeroEtablissement = etablissements.Creer(etablissement);
  base.Rang = Et_Principal;
  bases.Creer(base);
  auto& contrats = TableDeBase<TXiContrat>(ABase);
  contrats.SetContratVide(contrats.Creer(TypeContrat{}));
  auto& matieres = TableDeBase<TXiMatiere>(ABase);
  matieres.SetMatiereVide(matieres.Creer(matieres.NouvelArticle()));
  // TPersonnesWebEssai::Professeur gives its teachers the first profile it finds, which is this
  // one on a fresh base.
  auto& profils = TableDeBase<TXiAutorisationProfesseur>(ABase);
  TypeAutorisationProfesseur profil = profils.NouvelArticle();
  profil.OrigineCreation = OCAPr_Pre_Profil1;
  profil.Libelle = "Profil 1";
  profils.Creer(profil);
  MotifRetardInconnuWebEssai(ABase);
}

}  // namespace calvane
