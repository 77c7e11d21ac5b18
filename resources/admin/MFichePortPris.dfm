object MFichePortPris: TQSTraductionEditeur
  Titre = 'Port d'#233'j'#224' utilis'#233
  TexteRiche = 
    '<p><b>Le port choisi est d'#233'j'#224' utilis'#233' sur ce poste.</b></p>' +
    '<p>Un autre programme '#233'coute d'#233'j'#224' sur ce port : le serveur ne pourra pas y r'#233'pondre tant qu'#39'il l'#39'occupe.</p>' +
    '<p>Choisissez un autre port, de 1 '#224' 65535, de pr'#233'f'#233'rence au-del'#224' de 1024, ou arr'#234'tez le programme qui l'#39'occupe.</p>' +
    '<p>Les ports 80 (HTTP) et 443 (HTTPS) sont souvent d'#233'j'#224' pris par un autre serveur web du poste.</p>'
  LargeurEditeur = 460
  HauteurEditeur = 170
end
