#pragma once

// Gives a row to every stored table of a base image that holds none, so that
// an image can carry each table: the table's default row, every reference
// pointing to the first row of the table it names (a link between two rows
// of one table to its first and second rows). The row is then made as a read
// makes it, so that it completes the rows it names as a loaded base would. A
// row that the in-memory table refuses, or that its stored table cannot
// write, is taken back; the names of the tables left empty are answered.

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/ChampsRTTI.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/basestockee/RuzXiClientServeur.h"
#include "schooldata/calculateur/TableMrv_RelationViolationCours.h"
#include "schooldata/calculateur/TableMrv_Violation.h"
#include "storage/cadre/RuzBaseMrv.h"

namespace calvane::essai {

// How many references of the row being made already took a row of each
// table: a link between two rows of one table takes the table's first row,
// then its second.
struct TRangsReferences {
  std::map<TXiClientServeur_*, uint32_t> FPris;
};

// A live row of ADestination, as the reference stores it: the first for the
// first reference to that table, the second for the next when there is one;
// the value unchanged when the table is empty.
inline uint32_t ArticleReference(void* ARangs, TXiClientServeur_* ADestination, uint32_t AValeur,
                                 bool, bool AParIdent) {
  if (!ADestination || ADestination->NombreArticles() == 0) return AValeur;
  uint32_t& rang = static_cast<TRangsReferences*>(ARangs)->FPris[ADestination];
  const auto numeros = ADestination->ListeNumeros();
  const uint32_t numero = numeros.GetValChecked(
      static_cast<int32_t>(std::min(rang, ADestination->NombreArticles() - 1)));
  ++rang;
  return AParIdent ? ADestination->IdentDeNumero(numero) : numero;
}

// The references whose table neither the in-memory table nor the field's
// name tells: the stored table finds it from the row's kind (the default
// one here) or knows it by its own rule.
struct TCibleNumeroEssai {
  const char* Table;
  const char* Champ;
  const char* ClasseCible;
};
inline constexpr TCibleNumeroEssai kCiblesNumerosEssai[] = {
    {"CONSEILDECLASSE", "NumeroSession", "TXiSessionConseil"},
    {"CONVOCATIONCONSEIL", "NumeroConseil", "TXiConseilDeClasse"},
    {"CONVOCATIONCONSEIL", "NumeroConvoque", "TXiPersonnel"},
    {"CONVOCATIONVIESCOLAIREEVENEMENT", "NumeroConvocationVS", "TXiConvocationVieScolaire"},
    {"CONVOCATIONVIESCOLAIREEVENEMENT", "NumeroGenreVS", "TXiRetard"},
    {"DEMANDEREMPLACEMENT", "NumeroAnnulation", "TXiAnnulationCours"},
    {"DISPONIBILITE", "NumeroArticle", "TXiProfesseur"},
    {"DISPONIBILITERENCONTRE", "NumeroElement", "TXiProfesseur"},
    {"EVALUATION", "NumeroIndividu", "TXiPersonnel"},
    {"EVALUATION", "NumeroRessource", "TXiClasse"},
    {"EVALUATIONHISTORIQUE", "NumeroIndividu", "TXiPersonnel"},
    {"INDISPONIBILITECONSEIL", "NumeroConseil", "TXiConseilDeClasse"},
    {"INTERNETINFOSDIVERSES", "NumeroCategorie", "TXiInternetCategorie"},
    {"INTERNETINFOSDIVERSES", "NumeroIndividu", "TXiPersonnel"},
    {"INTERNETLISTEREPONSE", "NumeroEnumere", "TXiInternetEnumere"},
    {"INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT", "NumeroInternetActualite",
     "TXiInternetInfosDiverses"},
    {"INTERNETRELATIONACTUALITEPUBLIC", "NumeroInternetActualite", "TXiInternetInfosDiverses"},
    {"INTERNETRELATIONACTUALITEPUBLIC", "NumeroPublic", "TXiClasse"},
    {"INTERNETRELATIONEVENEMENTPUBLIC", "NumeroPublic", "TXiClasse"},
    {"MAITREDESTAGE", "NumeroAuthentifiantENT", "TXiAuthentifiant"},
    {"MAITREDESTAGE", "NumeroAuthentifiantCAS", "TXiAuthentifiant"},
    {"PUBLICATION", "NumeroRessource", "TXiProfesseur"},
    {"RELATIONCAHIERDETEXTEELEMENT", "NumeroElementCDT", "TXiContenuDeCours"},
    {"RELATIONDETACHEMENTCDTRESSOURCE", "NumeroRessource", "TXiProfesseur"},
    {"RELATIONDEVOIRSERVICE", "NumeroPeriodeNotationPrincipale", "TXiPeriodeNotation"},
    {"RELATIONDEVOIRSERVICE", "NumeroPeriodeNotationSecondaire", "TXiPeriodeNotation"},
    {"RELATIONDOCJOINTELEVEEVENEMENTVS", "NumeroEvenementVS", "TXiDossier"},
    {"RELATIONDOCUMENTJOINTTAF", "NumeroElementCDT", "TXiContenuDeCours"},
    {"RELATIONELEVECOMPETENCE", "NumeroRelationElevePilier", "TXiRelationElevePilierDeCompetence"},
    {"RELATIONELEVEELEMENTPILIER", "NumeroElementPilier", "TXiElementPilierDeCompetence"},
    {"RELATIONELEVEELEMENTPILIER", "NumeroRelationElevePilier",
     "TXiRelationElevePilierDeCompetence"},
    {"RELATIONELEVESOUSITEM", "NumeroRelationElevePilier", "TXiRelationElevePilierDeCompetence"},
    {"RELATIONEXECUTIONQCMREPONDANT", "NumeroRepondant", "TXiEleve"},
    {"RELATIONFAMILLE", "NumeroElement", "TXiClasse"},
    {"RELATIONIMANUELPROPRIETAIRE", "NumeroProprietaire", "TXiProfesseur"},
    {"RELATIONIMANUELRESSOURCE", "NumeroRessource", "TXiClasse"},
    {"RELATIONITEMNIVEAU", "NumeroItem", "TXiCompetence"},
    {"RELATIONSANCTIONSANCTIONSPRECEDENTES", "NumeroSanctionPrecedente", "TXiSanction"},
    {"RELATIONSESSIONDESTAGERESSOURCE", "NumeroRessource", "TXiClasse"},
    {"RELATIONSOUSITEMNIVEAU", "NumeroSousItem", "TXiCompetence"},
    {"RELATIONSTRUCTUREMATIEREMEF", "NumeroStructure", "TXiStructurePRV"},
    {"RELATIONSTRUCTURESERVICECLASSEPREV", "NumeroStructure", "TXiStructureClassePrev"},
    {"QCM", "NumeroAuteur", "TXiProfesseur"},
    {"QCM", "NumeroProprietaire", "TXiProfesseur"},
    {"SUIVIABSENCERETARD", "NumeroElement", "TXiAbsenceEleve"},
};

// The kinds that the default row leaves at a value the stored table refuses
// (an author of an evaluation is a teacher or a staff member...).
struct TGenreEssai {
  const char* Table;
  const char* Champ;
  uint8_t Valeur;
};
inline constexpr TGenreEssai kGenresEssai[] = {
    {"DISPONIBILITERENCONTRE", "GenreElement", 2},  // a teacher
    {"EVALUATION", "GenreIndividu", 2},             // a staff member
    {"EVALUATION", "GenreRessource", 2},            // a class
    {"EVALUATIONHISTORIQUE", "GenreIndividu", 2},
    {"RELATIONFAMILLE", "GenreFamilleElement", 1},             // a class
    {"RELATIONIMANUELRESSOURCE", "GenreRessource", 2},         // a class
    {"RELATIONSESSIONDESTAGERESSOURCE", "GenreRessource", 2},  // a class
};

// Gives the row of stored table ATable the kinds listed above.
inline void DonnerGenresEssai(const std::string& ATable, TXiClientServeur_& AXi, void* AArticle) {
  for (TInfoChamp* champ : AXi.GetInfosChamps().GetListeChamps())
    for (const TGenreEssai& genre : kGenresEssai)
      if (!champ->FParent && champ->FSize == 1 && ATable == genre.Table &&
          champ->FNomChamp == genre.Champ)
        *(static_cast<uint8_t*>(AArticle) + champ->FOffset) = genre.Valeur;
}

// The class of the table that field AChamp of stored table ATable names.
inline std::string ClasseCibleNumero(const std::string& ATable, const std::string& AChamp) {
  for (const TCibleNumeroEssai& cible : kCiblesNumerosEssai)
    if (ATable == cible.Table && AChamp == cible.Champ) return cible.ClasseCible;
  return "TXi" + AChamp.substr(6);
}

// References that only the stored table knows: a Cardinal field "NumeroX"
// left at 0 takes the first row of the table of class "TXiX", or of the
// class given above.
inline void NumerosVersPremiersArticles(TRuzBaseMrv& ARuz, const std::string& ATable,
                                        TXiClientServeur_& AXi, void* AArticle) {
  for (TInfoChamp* champ : AXi.GetInfosChamps().GetListeChamps()) {
    if (champ->FParent || champ->FSize != 4 || !champ->FNomChamp.starts_with("Numero")) continue;
    uint32_t valeur = 0;
    char* adresse = static_cast<char*>(AArticle) + champ->FOffset;
    std::memcpy(&valeur, adresse, sizeof valeur);
    TXiClientServeur_* table = ARuz.TableParNomClasse(ClasseCibleNumero(ATable, champ->FNomChamp));
    if (valeur != 0 || !table || table->NombreArticles() == 0) continue;
    valeur = table->ListeNumeros().GetValChecked(0);
    std::memcpy(adresse, &valeur, sizeof valeur);
  }
}

// The references held in records of their own (a violation's identity, a
// violation's course link), which neither the in-memory table nor the field
// names tell: each takes the first row of the table it names.
inline void CompleterReferencesImbriqueesEssai(TRuzBaseMrv& ARuz, const std::string& ATable,
                                               void* AArticle) {
  const auto premier = [&ARuz](const char* AClasse) -> uint32_t {
    TXiClientServeur_* table = ARuz.TableParNomClasse(AClasse);
    return table && table->NombreArticles() > 0 ? table->ListeNumeros().GetValChecked(0) : 0;
  };
  if (ATable == "VIOLATION") {
    TypeIdentiteViolation& identite = static_cast<TypeViolation*>(AArticle)->FIdentite;
    if (identite.FGenreRessource == Professeur && identite.FNumeroRessource == 0)
      identite.FNumeroRessource = premier("TXiProfesseur");
  } else if (ATable == "RELATIONVIOLATIONCOURS") {
    auto* relation = static_cast<TypeRelationViolationCours*>(AArticle);
    if (relation->FNumeroCours == 0) relation->FNumeroCours = premier("TXiCours");
    if (relation->FNumeroViolation == 0) relation->FNumeroViolation = premier("TXiViolation");
  }
}

// Whether the stored table writes its block without error.
inline bool BlocEcritSansErreur(TRuzXi& ATable) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  try {
    ATable.Serialiser(formateur, TFSTout::Format());
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

// A row read from a base file also runs its stored table's after-creation
// hook, which may complete other rows (a link gives a daughter its mother, a
// son its father). Row ANumero, made directly in the table, is made again the
// way a read makes it, so that the base holds what a loaded base would. The
// new row's number, 0 when the read refuses it (nothing is left then).
inline uint32_t RecreerCommeALaLecture(TRuzXiClientServeur_& ATable, TXiClientServeur_& AXi,
                                       uint32_t ANumero) {
  uint32_t ident = 0;
  std::string ligne;
  try {
    if (!ATable.LireArticleSerialise(ANumero, ident, ligne)) return 0;
  } catch (const std::exception&) {
    return 0;
  }
  AXi.Supprimer(ANumero);
  TRef<IErreur> erreur;
  ATable.SurDebutEtat(TRuzXiClientServeur_::kEtatLecture);
  ATable.TraiterModification(TRuzXiClientServeur_::kCreation, ident, ligne, erreur);
  ATable.SurFinEtat(TRuzXiClientServeur_::kEtatLecture);
  const uint32_t numero = AXi.NumeroDIdent(ident);
  if (erreur && numero != 0) {
    AXi.Supprimer(numero);
    return 0;
  }
  return numero;
}

// The stored table of the in-memory table AXi; null when none.
inline TRuzXiClientServeur_* TableStockee(TRuzBaseMrv& ARuz, const TXiClientServeur_* AXi) {
  for (TRuzXi* table : ARuz.GetTables())
    if (auto* stockee = dynamic_cast<TRuzXiClientServeur_*>(table);
        stockee && stockee->GetXi() == AXi)
      return stockee;
  return nullptr;
}

// A row about to be made in AXi that links two rows of another table should
// not link a row to itself: such a table holding one row gets a second, a
// copy of the first, when it takes one.
inline void DonnerSecondsArticles(TRuzBaseMrv& ARuz, TXiClientServeur_& AXi) {
  std::map<TXiClientServeur_*, int32_t> references;
  for (const auto& reference : AXi.ReferencesSortantes()) {
    const std::vector<TXiClientServeur_*> destinations = reference->TablesDestination();
    if (destinations.size() == 1 && destinations[0] != &AXi) ++references[destinations[0]];
  }
  for (const auto& [destination, nombre] : references) {
    TRuzXiClientServeur_* stockee = TableStockee(ARuz, destination);
    if (nombre < 2 || destination->NombreArticles() != 1 || !stockee) continue;
    TTamponTemporaire copie(*destination);
    destination->LireArticle(destination->ListeNumeros().GetValChecked(0), copie.get());
    uint32_t numero = 0;
    try {
      numero = destination->Creer(copie.get());
    } catch (const std::exception&) {
      continue;
    }
    if (!BlocEcritSansErreur(*stockee)) {
      destination->Supprimer(numero);
      continue;
    }
    RecreerCommeALaLecture(*stockee, *destination, numero);
  }
}

// The tables whose stored name starts with a letter from APremiere to
// ADerniere. Rows made here may reference each other: the tables are walked
// again as long as one more of them gets a row.
inline std::vector<std::string> RemplirTablesVides(TRuzBaseMrv& ARuz, char APremiere,
                                                   char ADerniere) {
  std::vector<std::string> vides;
  for (bool avance = true; avance;) {
    avance = false;
    vides.clear();
    for (TRuzXi* table : ARuz.GetTables()) {
      const std::string& nom = table->TCustomRuzDonnee::GetNom();
      auto* stockee = dynamic_cast<TRuzXiClientServeur_*>(table);
      TXiClientServeur_* xi = stockee ? stockee->GetXi() : nullptr;
      if (nom.empty() || nom[0] < APremiere || nom[0] > ADerniere || !xi ||
          xi->NombreArticles() > 0)
        continue;
      DonnerSecondsArticles(ARuz, *xi);
      TTamponTemporaire tampon(*xi);
      xi->LireArticle(0, tampon.get());
      DonnerGenresEssai(nom, *xi, tampon.get());
      TRangsReferences rangs;
      for (const auto& reference : xi->ReferencesSortantes())
        reference->Transformer(tampon.get(), &ArticleReference, &rangs);
      NumerosVersPremiersArticles(ARuz, nom, *xi, tampon.get());
      CompleterReferencesImbriqueesEssai(ARuz, nom, tampon.get());
      uint32_t numero = 0;
      try {
        numero = xi->Creer(tampon.get());
      } catch (const std::exception&) {
        numero = 0;
      }
      if (numero != 0 && !BlocEcritSansErreur(*table)) {
        xi->Supprimer(numero);
        numero = 0;
      }
      if (numero != 0) numero = RecreerCommeALaLecture(*stockee, *xi, numero);
      if (numero == 0)
        vides.push_back(nom);
      else
        avance = true;
    }
  }
  return vides;
}

}  // namespace calvane::essai
