#!/usr/bin/env python3
"""scripts/demo as the README has it run, on programs already built: every space it prints is
opened in headless Chromium and logged in with the account printed beside it (its stop and a
taken port are the cases of serveur/tests/). The script and its programs run at the run's date
(horloge_essai.py), as the browser does; the script itself takes the machine's.

    test_demonstration.py --script SCRIPTS_DEMO --construction DOSSIER --resultats DOSSIER
"""
import argparse
import os
import pathlib
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

import horloge_essai
import test_navigateur
from selenium.webdriver.common.by import By
from test_navigateur import Attendre, PortLibre

ARGUMENTS = None
LIGNE_ESPACE = re.compile(r"^  (https?://\S+/calvane/([a-z.]+)\.html)(?:   \((\S+) / (\S+)\))?$")


class Demonstration:
    """scripts/demo in a temporary folder of its own (its TMPDIR), its output in files there."""

    def __init__(self, racine):
        self.tmp = racine / "tmp"
        self.tmp.mkdir()
        self.sortie = racine / "demo.sortie"
        self.erreurs = racine / "demo.erreurs"
        env = dict(os.environ)
        for variable in ("CALVANE_DEMO_HTTPS", "CALVANE_SERVICE", "CALVANE_TABLE_SERVICES"):
            env.pop(variable, None)
        env.update(CALVANE_DEMO_CONSTRUIRE="0", CALVANE_SERVE_DIR=ARGUMENTS.construction,
                   CALVANE_PORT=str(PortLibre()), CALVANE_DEMO_PORT_ESPACES=str(PortLibre()),
                   TMPDIR=str(self.tmp))
        with open(self.sortie, "wb") as sortie, open(self.erreurs, "wb") as erreurs:
            self.processus = subprocess.Popen([ARGUMENTS.script], stdout=sortie, stderr=erreurs,
                                              env=horloge_essai.EnvironnementProgramme(env), stdin=subprocess.DEVNULL)

    def Sortie(self):
        return self.sortie.read_text(errors="replace")

    def Erreurs(self):
        return self.erreurs.read_text(errors="replace")

    # The printed spaces, once the demonstration says how to stop it: (address, page, login).
    def Espaces(self):
        def Pret():
            if self.processus.poll() is not None:
                raise AssertionError("la démonstration s'est arrêtée : " + self.Erreurs())
            return "Ctrl-C arrête" in self.Sortie()

        Attendre(Pret, "la démonstration ne publie pas ses espaces", test_navigateur.DELAI_DEMARRAGE)
        espaces = []
        for ligne in self.Sortie().splitlines():
            trouve = LIGNE_ESPACE.match(ligne)
            if trouve:
                adresse, page, identifiant, mot_de_passe = trouve.groups()
                espaces.append((adresse, page, (identifiant, mot_de_passe) if identifiant else None))
        return espaces

    def Arreter(self):
        if self.processus.poll() is None:
            self.processus.send_signal(signal.SIGTERM)
        try:
            self.processus.wait(test_navigateur.DELAI)
        except subprocess.TimeoutExpired:
            self.processus.kill()
            self.processus.wait()
            raise AssertionError("la démonstration ne s'arrête pas : " + self.Erreurs())


class DemonstrationTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.resultats = pathlib.Path(ARGUMENTS.resultats)
        shutil.rmtree(cls.resultats, ignore_errors=True)
        cls.resultats.mkdir(parents=True)

    def setUp(self):
        self.racine = pathlib.Path(tempfile.mkdtemp(prefix="calvane-demonstration."))
        self.demonstration = None

    def tearDown(self):
        if self.demonstration is not None:
            self.demonstration.Arreter()
            for fichier in (self.demonstration.sortie, self.demonstration.erreurs):
                shutil.copy(fichier, self.resultats / (self.id().split(".")[-1] + fichier.suffix))
        shutil.rmtree(self.racine, ignore_errors=True)

    def test_chaque_espace_imprime_s_ouvre_avec_le_compte_imprime_a_cote(self):
        self.demonstration = Demonstration(self.racine)
        espaces = self.demonstration.Espaces()
        self.assertEqual(
            sorted(page for _, page, _ in espaces),
            ["academie", "eleve", "entreprise", "mobile.eleve", "mobile.parent", "mobile.professeur", "parent", "professeur",
             "viescolaire"], self.demonstration.Sortie())
        self.assertEqual([page for _, page, compte in espaces if compte is None], [], self.demonstration.Sortie())
        self.navigateur, service = test_navigateur.NavigateurTest.NouveauNavigateur.__func__(self, "profil")
        try:
            for adresse, page, (identifiant, mot_de_passe) in espaces:
                with self.subTest(page=page):
                    self.navigateur.delete_all_cookies()
                    self.navigateur.get(adresse)
                    Attendre(lambda: self.navigateur.find_elements(By.ID, "id_connexion"),
                             "la page de connexion de %s ne s'affiche pas" % adresse)
                    test_navigateur.NavigateurTest.SeConnecter(self, identifiant, mot_de_passe)
                    etat = test_navigateur.NavigateurTest.AttendreConnexion(self)
                    self.navigateur.save_screenshot(str(self.resultats / (page + ".png")))
                    self.assertEqual(etat, "espace", "%s avec %s / %s" % (adresse, identifiant, mot_de_passe))
        finally:
            self.navigateur.quit()
            service.stop()


def main():
    global ARGUMENTS
    lecteur = argparse.ArgumentParser()
    for option in ("--script", "--construction", "--resultats"):
        lecteur.add_argument(option, required=True)
    ARGUMENTS, reste = lecteur.parse_known_args()
    ARGUMENTS.construction = str(pathlib.Path(ARGUMENTS.construction).resolve())
    unittest.main(argv=[sys.argv[0]] + reste, verbosity=2)


if __name__ == "__main__":
    main()
