#pragma once

// Gives a row to every stored table of a base image that holds none, so that
// an image can carry each table: the table's default row, every reference
// pointing to the first row of the table it names. A row that the in-memory
// table refuses, or that its stored table cannot write, is taken back; the
// names of the tables left empty are answered.

#include <cstring>
#include <string>
#include <vector>

#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/ChampsRTTI.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/stockage/RuzXiClientServeur.h"
#include "storage/cadre/RuzBaseMrv.h"

namespace calvane::essai {

// The first live row of ADestination, as the reference stores it; the value
// unchanged when the table is empty.
inline uint32_t PremierArticleReference(void*, TXiClientServeur_* ADestination, uint32_t AValeur,
                                        bool, bool AParIdent) {
  if (!ADestination || ADestination->NombreArticles() == 0) return AValeur;
  const uint32_t premier = ADestination->ListeNumeros().GetValChecked(0);
  return AParIdent ? ADestination->IdentDeNumero(premier) : premier;
}

// References that only the stored table knows: a Cardinal field "NumeroX"
// left at 0 takes the first row of the table of class "TXiX".
inline void NumerosVersPremiersArticles(TRuzBaseMrv& ARuz, TXiClientServeur_& AXi, void* AArticle) {
  for (TInfoChamp* champ : AXi.GetInfosChamps().GetListeChamps()) {
    if (champ->FParent || champ->FSize != 4 || !champ->FNomChamp.starts_with("Numero")) continue;
    uint32_t valeur = 0;
    char* adresse = static_cast<char*>(AArticle) + champ->FOffset;
    std::memcpy(&valeur, adresse, sizeof valeur);
    TXiClientServeur_* table = ARuz.TableParNomClasse("TXi" + champ->FNomChamp.substr(6));
    if (valeur != 0 || !table || table->NombreArticles() == 0) continue;
    valeur = table->ListeNumeros().GetValChecked(0);
    std::memcpy(adresse, &valeur, sizeof valeur);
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
      TTamponTemporaire tampon(*xi);
      xi->LireArticle(0, tampon.get());
      for (const auto& reference : xi->ReferencesSortantes())
        reference->Transformer(tampon.get(), &PremierArticleReference, nullptr);
      NumerosVersPremiersArticles(ARuz, *xi, tampon.get());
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
      if (numero == 0)
        vides.push_back(nom);
      else
        avance = true;
    }
  }
  return vides;
}

}  // namespace calvane::essai
