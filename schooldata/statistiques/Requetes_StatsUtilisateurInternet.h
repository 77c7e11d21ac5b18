#pragma once

// The connection statistics of web-space users, read with the year. No
// operation of its own.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiStatsUtilisateurInternet;
struct IParametresAnnee;

class TRequetesStatsUtilisateurInternet : public TRequetesXi {
  CALVANE_CLASSE(TRequetesStatsUtilisateurInternet, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesStatsUtilisateurInternet(TXiStatsUtilisateurInternet& AStatistiques,
                                    const IParametresAnnee& AAnnee)
      : FStatistiques(AStatistiques), FAnnee(AAnnee) {}

  TXiStatsUtilisateurInternet& Statistiques() const { return FStatistiques; }
  const IParametresAnnee& Annee() const { return FAnnee; }

 private:
  TXiStatsUtilisateurInternet& FStatistiques;
  const IParametresAnnee& FAnnee;
};

}  // namespace calvane
