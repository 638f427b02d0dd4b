/*
 * Gives the IO tests builders for IOs, arrays and parameters, and readers for names and stored
 * attributes. Builders go through the front interfaces. Stored reaches the core object's
 * attributes, where a test can write values that the front setters refuse.
 */
#pragma once

#include "host/feature/model/ZUVISpecObject.h"
#include "shared/QORBmeFrontAndCore.h"
#include "support/ModelFixture.h"

/// Builders and readers for IOs and their items.
class IOFixture : public ModelFixture {
protected:
    using Direction = QORBmIODirection;
    using Objects = ZUVListValZUVBaseUnknown_var;

    QORIBmExternalIO_var AddArray(const ZUVUnicodeString& name, const ZUVUnicodeString& definition,
                                  DataType type = DataType::Boolean, Direction direction = Direction::In) {
        const QORIBmExternalIO_var array = AddIO(name, type, direction);
        EXPECT_OK(array->SetDataDefinition(definition));
        return array;
    }

    /// The view, in the robot's behaviour, of a new IO of its gripper. The gripper is mounted on first use.
    QORIBmExternalIO_var AddGripperIO(const ZUVUnicodeString& name, DataType type, Direction direction) {
        // Later calls find the product and skip this, so the gripper IOs of one test all belong to
        // the single occurrence "Robot/Gripper.1".
        if (!Session().FindProduct("Gripper")) {
            Session().AddInstance(Session().FindProduct("Robot"), Session().CreateProduct("Gripper"), "Gripper.1");
        }
        const QORIBmBehavior_var gripper = BehaviorOf(Session().FindProduct("Gripper"));
        QORIBmBehaviorInstance_var instance;
        EXPECT_OK(QORIBmInstantiator_var(Behavior())
                      ->Instantiate(Session().FindOccurrence("Robot/Gripper.1"), gripper, &instance));
        QORIBmExternalIO_var view;
        // The IO is created in the gripper's own behaviour. What the caller gets is its
        // counterpart in the instance, which can be mapped to IOs of the robot.
        EXPECT_OK(instance->GetIOInstance(AddIO(name, type, direction, gripper), view));
        return view;
    }

    static QORIBmIO_var AddParameter(const QORIBmActivity_var& owner, Direction direction) {
        QORIBmIO_var parameter;
        EXPECT_OK(owner->CreateIO("p", DataType::Boolean, direction, parameter));
        return parameter;
    }

    static QORIBmExternalIO_var ItemOf(const QORIBmExternalIO_var& array, int position) {
        QORIBmExternalIO_var item;
        EXPECT_OK(array->GetItemByPosition(position, item));
        return item;
    }

    static std::string NameOf(const QORIBmDataEntity_var& entity) {
        ZUVUnicodeString name;
        EXPECT_OK(entity->GetName(name));
        return name.Bytes();
    }

    static std::vector<std::string> NamesOf(const Objects& entities) {
        std::vector<std::string> names;
        for (const ZUVBaseUnknown_var& entity : entities) names.push_back(NameOf(entity));
        return names;
    }

    /// One stored attribute of an entity.
    struct Stored {
        // Members are initialised in the order of their declaration, and the key is looked up
        // through the feature. Declaring key before feature would use an uninitialised handle.
        Stored(const ZUVBaseUnknown_var& entity, std::string_view attribute)
            : feature(CoreOf(entity)), key(feature->GetAttrKey(attribute)) {}

        int Integer() const { return feature->GetInteger(key); }
        int Count() const { return feature->GetListSize(key); }

        ZUVISpecObject_var feature;
        const ZUVISpecAttrKey* key;
    };
};
