# Builds data/35_distancias.sql: road legs between neighbouring capitals (and
# a few junction towns that are not capitals), km by the main national roads
# and motorways; every pair of capitals is the shortest path over these legs.
# Mend a distance by mending its leg here, then:
#   python3 tools/distancias.py data/35_distancias.sql
# Without an argument it prints the computed distances beside published
# figures for a few pairs (<-- marks a gap above 4%).
import heapq, itertools, sys
capitales = ["La Coruña","Albacete","Alicante","Almería","Ávila","Badajoz","Barcelona","Bilbao","Burgos",
 "Cáceres","Cádiz","Castellón de la Plana","Ciudad Real","Córdoba","Cuenca","Gerona","Granada","Guadalajara",
 "Huelva","Huesca","Jaén","León","Lérida","Logroño","Lugo","Madrid","Málaga","Murcia","Orense","Oviedo",
 "Palencia","Pamplona","Pontevedra","Salamanca","San Sebastián","Santander","Segovia","Sevilla","Soria",
 "Tarragona","Teruel","Toledo","Valencia","Valladolid","Vitoria","Zamora","Zaragoza"]
assert len(capitales) == 47
tramos = """
Madrid|Guadalajara|55
Guadalajara|Alcolea|80
Alcolea|Medinaceli|15
Alcolea|Teruel|165
Medinaceli|Zaragoza|175
Medinaceli|Soria|75
Zaragoza|Lérida|150
Lérida|Barcelona|160
Barcelona|Gerona|100
Barcelona|Tarragona|100
Tarragona|Lérida|90
Lérida|Gerona|230
Lérida|Huesca|115
Huesca|Zaragoza|75
Huesca|Pamplona|165
Tarragona|Castellón de la Plana|185
Castellón de la Plana|Sagunto|45
Sagunto|Valencia|30
Sagunto|Teruel|115
Zaragoza|Alcañiz|105
Alcañiz|Castellón de la Plana|150
Teruel|Zaragoza|180
Teruel|Cuenca|150
Madrid|Tarancón|80
Tarancón|Cuenca|85
Tarancón|Valencia|275
Tarancón|Ocaña|40
Madrid|Ocaña|60
Ocaña|Toledo|60
Ocaña|Manzanares|115
Cuenca|Valencia|200
Cuenca|Albacete|145
Cuenca|Guadalajara|135
Madrid|Albacete|250
Albacete|Valencia|190
Albacete|Murcia|145
Albacete|Alicante|170
Albacete|Manzanares|150
Albacete|Úbeda|225
Toledo|Albacete|245
Úbeda|Jaén|55
Úbeda|Bailén|40
Valencia|Alicante|170
Alicante|Murcia|80
Murcia|Almería|220
Murcia|Guadix|225
Guadix|Granada|57
Guadix|Almería|110
Guadix|Jaén|115
Almería|Málaga|205
Granada|Málaga|125
Granada|Jaén|95
Granada|Córdoba|200
Granada|Sevilla|250
Jaén|Córdoba|108
Jaén|Málaga|205
Madrid|Manzanares|175
Manzanares|Bailén|120
Manzanares|Ciudad Real|55
Bailén|Jaén|40
Bailén|Córdoba|105
Córdoba|Sevilla|140
Córdoba|Málaga|160
Sevilla|Málaga|205
Sevilla|Huelva|95
Sevilla|Cádiz|125
Cádiz|Málaga|240
Madrid|Toledo|71
Madrid|Ciudad Real|190
Toledo|Ciudad Real|118
Ciudad Real|Córdoba|205
Ciudad Real|Mérida|250
Toledo|Talavera|80
Toledo|Ávila|140
Madrid|Talavera|120
Talavera|Trujillo|130
Trujillo|Cáceres|48
Trujillo|Mérida|90
Mérida|Cáceres|72
Mérida|Badajoz|62
Badajoz|Cáceres|91
Mérida|Zafra|60
Zafra|Badajoz|75
Zafra|Sevilla|135
Zafra|Fregenal|50
Badajoz|Fregenal|100
Fregenal|Huelva|140
Zafra|Córdoba|195
Cáceres|Plasencia|80
Plasencia|Salamanca|130
Plasencia|Ávila|150
Madrid|Ávila|110
Madrid|Segovia|90
Ávila|Segovia|65
Segovia|Soria|200
Segovia|Aranda|115
Ávila|Salamanca|100
Ávila|Valladolid|120
Segovia|Valladolid|110
Madrid|Valladolid|195
Madrid|Tordesillas|180
Tordesillas|Valladolid|30
Tordesillas|Salamanca|85
Tordesillas|Zamora|65
Tordesillas|Benavente|85
Salamanca|Zamora|65
Zamora|Benavente|65
Zamora|Valladolid|100
Benavente|León|70
Benavente|Astorga|65
Benavente|Orense|235
Astorga|León|50
Astorga|Ponferrada|60
Ponferrada|Lugo|115
Ponferrada|Orense|160
Lugo|La Coruña|95
Lugo|Orense|95
Lugo|Santiago|105
Lugo|Ribadeo|90
La Coruña|Santiago|65
La Coruña|Baamonde|65
Baamonde|Lugo|35
Baamonde|Ribadeo|75
Santiago|Pontevedra|60
Santiago|Orense|105
Pontevedra|Orense|100
Ribadeo|Oviedo|155
León|Oviedo|120
Oviedo|Santander|200
León|Valladolid|140
León|Palencia|130
León|Osorno|115
León|Burgos|180
Osorno|Burgos|65
Osorno|Palencia|50
Osorno|Santander|150
Palencia|Valladolid|50
Palencia|Burgos|90
Palencia|Santander|200
Valladolid|Burgos|125
Valladolid|Aranda|95
Madrid|Aranda|160
Aranda|Burgos|80
Aranda|Soria|115
Burgos|Santander|155
Burgos|Bilbao|160
Burgos|Vitoria|115
Burgos|Logroño|115
Burgos|Soria|145
Santander|Bilbao|100
Bilbao|San Sebastián|100
Bilbao|Vitoria|65
Bilbao|Logroño|135
Vitoria|San Sebastián|105
Vitoria|Pamplona|95
Vitoria|Logroño|90
San Sebastián|Pamplona|85
Pamplona|Logroño|90
Pamplona|Tudela|95
Tudela|Zaragoza|85
Tudela|Soria|90
Tudela|Logroño|95
Logroño|Zaragoza|170
Logroño|Soria|100
Soria|Zaragoza|160
"""
g = {}
for l in tramos.strip().splitlines():
    a, b, d = l.split("|"); d = int(d)
    g.setdefault(a, []).append((b, d)); g.setdefault(b, []).append((a, d))
for c in capitales:
    assert c in g, c
for n in g:
    if n not in capitales:
        print("nodo de paso:", n, file=sys.stderr)
def dijkstra(s):
    dist = {s: 0}; h = [(0, s)]
    while h:
        d, u = heapq.heappop(h)
        if d > dist[u]: continue
        for v, w in g[u]:
            if d + w < dist.get(v, 1e9):
                dist[v] = d + w; heapq.heappush(h, (d + w, v))
    return dist
D = {c: dijkstra(c) for c in capitales}
if __name__ == "__main__":
    madrid = {"Málaga":544,"Córdoba":407,"Sevilla":538,"Granada":434,"Jaén":335,"Cádiz":663,"Huelva":632,"Almería":563,
    "Murcia":400,"Alicante":422,"Valencia":352,"Castellón de la Plana":426,"Barcelona":621,"Zaragoza":325,"Bilbao":395,
    "San Sebastián":469,"Vitoria":357,"Pamplona":407,"Logroño":334,"Burgos":243,"Santander":393,"Oviedo":445,"León":333,
    "Valladolid":193,"Palencia":235,"Zamora":248,"Salamanca":212,"Ávila":109,"Segovia":91,"Soria":225,"Guadalajara":55,
    "Cuenca":164,"Albacete":249,"Ciudad Real":190,"Toledo":71,"Cáceres":299,"Badajoz":401,"Lugo":504,"La Coruña":603,
    "Pontevedra":599,"Orense":499,"Teruel":301,"Huesca":392,"Lérida":462,"Tarragona":555,"Gerona":720}
    for c, v in madrid.items():
        d = D["Madrid"][c]; e = (d - v) / v * 100
        print("%-22s %4d %4d %+5.1f%%%s" % (c, v, d, e, "  <--" if abs(e) > 4 else ""))
    otros = [("Barcelona","Valencia",350),("Barcelona","Zaragoza",306),("Bilbao","Barcelona",610),("Sevilla","Málaga",206),
             ("Sevilla","Granada",250),("Valencia","Murcia",240),("Bilbao","Zaragoza",305),("Oviedo","Bilbao",300),
             ("Valladolid","Burgos",125),("La Coruña","Oviedo",290),("Sevilla","Badajoz",218),("Almería","Jaén",227),
             ("Valencia","Zaragoza",325),("Bilbao","Santander",100),("Salamanca","Valladolid",115),("Málaga","Granada",125),
             ("Barcelona","Sevilla",995),("La Coruña","Barcelona",1110),("Cádiz","Gerona",1280),("Huelva","Badajoz",240)]
    for a, b, v in otros:
        d = D[a][b]; e = (d - v) / v * 100
        print("%-12s %-12s %4d %4d %+5.1f%%%s" % (a, b, v, d, e, "  <--" if abs(e) > 4 else ""))

def sql():
    out = ["-- Road distances in km between the peninsular provincial capitals, each",
           "-- pair once (ORIGEN before DESTINO alphabetically), by the main national",
           "-- roads and motorways.",
           "CREATE TABLE Distancias (",
           "  CODREG    INTEGER,",
           "  ORIGEN    TEXT(50) COLLATE NOCASE,",
           "  DESTINO   TEXT(50) COLLATE NOCASE,",
           "  DISTANCIA INTEGER",
           ");",
           "CREATE UNIQUE INDEX CODREG ON Distancias (CODREG);",
           ""]
    import unicodedata
    def clave(s):
        return "".join(c for c in unicodedata.normalize("NFD", s.lower()) if unicodedata.category(c) != "Mn")
    orden = sorted(capitales, key=clave)
    n = 0
    filas = []
    for i, a in enumerate(orden):
        for b in orden[i + 1:]:
            n += 1
            filas.append("(%d, '%s', '%s', %d)" % (n, a, b, D[a][b]))
    for k in range(0, len(filas), 50):
        out.append("INSERT INTO Distancias (CODREG, ORIGEN, DESTINO, DISTANCIA) VALUES")
        out.append(",\n".join(filas[k:k + 50]) + ";")
    return "\n".join(out) + "\n"
if len(sys.argv) > 1:
    open(sys.argv[1], "w", encoding="utf-8").write(sql())
