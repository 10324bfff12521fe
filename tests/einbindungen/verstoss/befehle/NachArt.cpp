// A reader that chooses by the command's kind instead of its row: the check must refuse it.
bool IstDijkstra(befehle::Befehlsart art)
{
    return art == befehle::Befehlsart::Dijkstra;
}
