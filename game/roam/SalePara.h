#pragma once
// The asking terms of a bag item the player offers for sale: the price asked and the most a buyer pays.
// A sale can close only when the asked price is not above what a buyer pays.

namespace engine::save {
class Archive;
}

namespace Halvoran {

class SalePara {
public:
    SalePara() = default;
    SalePara(double list, double reservation) : listPrice(list), reservationPrice(reservation) {}
    virtual ~SalePara() = default;

    double ListPrice() const { return listPrice; }
    SalePara& SetListPrice(double v) {
        listPrice = v;
        return *this;
    }
    double ReservationPrice() const { return reservationPrice; }
    SalePara& SetReservationPrice(double v) {
        reservationPrice = v;
        return *this;
    }
    bool JudgeCanSale() const { return listPrice <= reservationPrice; }

    virtual void Serialize(engine::save::Archive& ar);

private:
    double listPrice = 0;
    double reservationPrice = 0;
};

}  // namespace Halvoran
